; The Windows installer of Quiravel, in Brazilian Portuguese, made by
; ./windows.sh with NSIS:
;   makensis -DVERSAO=1.1.0.1 -DEXE=<Quiravel.exe> -DSAIDA=<setup.exe> quiravel.nsi
; It puts Quiravel.exe in Program Files\Quiravel beside the marker file
; quiravel.instalado, which makes it an installed copy: its settings and its
; register live in each user's %APPDATA%\Quiravel, never in Program Files.
; It adds a Start-menu shortcut and an entry in the installed programs, and
; writes an uninstaller that removes the program and keeps every user's data.
; The usual silent flags work: /S, and /D=<folder> (last on the line).
; With -DASSINAR=<command> the uninstaller is signed by that command as it is
; written (the installer itself is signed after makensis).

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!ifndef VERSAO | EXE | SAIDA
    !error "Defina VERSAO, EXE e SAIDA (veja o começo deste arquivo)."
!endif

!define PROGRAMA "Quiravel"
!define EMPRESA "Velmorant Sistemas"
!define CHAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quiravel"
!define DESINSTALADOR "Desinstalar.exe"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

Name "${PROGRAMA}"
Caption "Instalação do ${PROGRAMA} ${VERSAO}"
UninstallCaption "Remoção do ${PROGRAMA} ${VERSAO}"
OutFile "${SAIDA}"
; The folder of an earlier installation comes first, so an update lands on it.
InstallDir "$PROGRAMFILES64\${PROGRAMA}"
InstallDirRegKey HKLM "${CHAVE_DESINSTALAR}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "${EMPRESA}"

!ifdef ASSINAR
    !uninstfinalize '${ASSINAR} "%1"' = 0
!endif

VIProductVersion "${VERSAO}"
VIFileVersion "${VERSAO}"
VIAddVersionKey /LANG=1046 "ProductName" "Velmorant Quiravel"
VIAddVersionKey /LANG=1046 "CompanyName" "${EMPRESA}"
VIAddVersionKey /LANG=1046 "FileDescription" "Instalação do Velmorant Quiravel"
VIAddVersionKey /LANG=1046 "FileVersion" "${VERSAO}"
VIAddVersionKey /LANG=1046 "ProductVersion" "${VERSAO}"
VIAddVersionKey /LANG=1046 "LegalCopyright" "Copyright (C) ${EMPRESA}"

!define MUI_ICON "../quiravel.ico"
!define MUI_UNICON "../quiravel.ico"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_UNCONFIRMPAGE_TEXT_TOP "O ${PROGRAMA} será removido desta pasta. As notas emitidas, os pagamentos e as configurações de cada usuário, em %APPDATA%\${PROGRAMA}, são mantidos."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "PortugueseBR"

LangString sProgramaAberto ${LANG_PORTUGUESEBR} "O ${PROGRAMA} está aberto. Feche o programa e clique em Repetir para continuar."

; Waits, asking, until the program in the installation folder is closed: a
; running Quiravel.exe can be neither replaced nor removed. A silent run
; gives up at once, with an error code.
!macro EsperarProgramaFechado
    ${DoWhile} ${FileExists} "$INSTDIR\Quiravel.exe"
        ClearErrors
        FileOpen $0 "$INSTDIR\Quiravel.exe" a
        ${IfNot} ${Errors}
            FileClose $0
            ${Break}
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(sProgramaAberto)" /SD IDCANCEL IDRETRY repetir
        SetErrorLevel 2
        Abort "$(sProgramaAberto)"
        repetir:
    ${Loop}
!macroend

Section
    SetShellVarContext all
    !insertmacro EsperarProgramaFechado
    SetOutPath "$INSTDIR"
    File "/oname=Quiravel.exe" "${EXE}"
    ; The marker: what tells the program it is an installed copy.
    FileOpen $0 "$INSTDIR\quiravel.instalado" w
    FileWrite $0 "Este arquivo marca uma cópia instalada do Quiravel: as configurações e o$\r$\n"
    FileWrite $0 "registro de notas de cada usuário ficam em %APPDATA%\Quiravel, e não nesta pasta.$\r$\n"
    FileClose $0
    WriteUninstaller "$INSTDIR\${DESINSTALADOR}"

    CreateShortcut "$SMPROGRAMS\${PROGRAMA}.lnk" "$INSTDIR\Quiravel.exe" "" \
        "$INSTDIR\Quiravel.exe" 0 SW_SHOWNORMAL "" "Preenche e imprime notas promissórias"

    ; The entry in Windows' list of installed programs.
    WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "DisplayName" "${PROGRAMA}"
    WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "DisplayVersion" "${VERSAO}"
    WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "Publisher" "${EMPRESA}"
    WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\Quiravel.exe,0"
    WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\${DESINSTALADOR}"'
    WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\${DESINSTALADOR}" /S'
    WriteRegDWORD HKLM "${CHAVE_DESINSTALAR}" "NoModify" 1
    WriteRegDWORD HKLM "${CHAVE_DESINSTALAR}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${CHAVE_DESINSTALAR}" "EstimatedSize" $0
SectionEnd

; Removes what the installer put there, file by file: the folder itself only
; when nothing else is left in it (it may be one the user chose with /D=).
; The users' data, in their own %APPDATA%\Quiravel, is not touched.
Section "Uninstall"
    SetShellVarContext all
    !insertmacro EsperarProgramaFechado
    Delete "$INSTDIR\Quiravel.exe"
    Delete "$INSTDIR\quiravel.instalado"
    Delete "$INSTDIR\${DESINSTALADOR}"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PROGRAMA}.lnk"
    DeleteRegKey HKLM "${CHAVE_DESINSTALAR}"
SectionEnd
