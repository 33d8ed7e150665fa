# Runs a command as root, for the scripts that install or configure the
# system. Source it, then:
#   como_root COMMAND [ARG...]
#       runs the command directly when the script is root, through sudo
#       otherwise; with neither, says so and fails.
#   instalar_pacotes PACOTE...
#       refreshes apt's package lists and installs the packages named (no
#       recommended extras, no questions).

como_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Este passo precisa de root ($*): rode como root ou instale o sudo." >&2
        return 1
    fi
}

instalar_pacotes() {
    echo "Instalando pacotes que faltam: $*"
    como_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    como_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}
