#!/usr/bin/env bash
# Builds the Debian package, dist/quiravel_<version>_amd64.deb, with the
# ordinary dpkg-buildpackage over the debian/ folder, then checks it with
# lintian. Installs what is missing (the program's packages and the
# packaging tools). The build runs in a copy of the sources under
# build/debian/, so neither the checkout nor its parent folder is touched.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh scripts/packages.txt scripts/packages-debian.txt

versao=$(sed -n 's/^project(Quiravel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
versao_debian=$(dpkg-parsechangelog -l debian/changelog -S Version)
if [ "$versao" != "$versao_debian" ]; then
    echo "debian/changelog está na versão $versao_debian e o CMakeLists.txt na $versao:" \
        "acrescente uma entrada ao changelog (dch -v $versao)." >&2
    exit 1
fi

raiz=build/debian
fontes=$raiz/quiravel-$versao
rm -rf "$raiz"
mkdir -p "$fontes"
tar --exclude=./build --exclude=./dist --exclude=./.git --exclude=./fuzz/out -cf - . | tar -xf - -C "$fontes"
(cd "$fontes" && dpkg-buildpackage -us -uc -b)

# The desktop entry and the AppStream metadata, as installed in the package.
desktop-file-validate "$fontes"/debian/quiravel/usr/share/applications/*.desktop
appstreamcli validate-tree --no-net "$fontes/debian/quiravel"

deb=quiravel_${versao}_amd64.deb
mkdir -p dist
cp "$raiz/$deb" "dist/$deb"

# No error and no warning, with no override.
lintian --fail-on error,warning --display-info "dist/$deb"
echo "dist/$deb"
