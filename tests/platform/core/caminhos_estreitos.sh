#!/usr/bin/env bash
# Every path reaches the system through platform/core/uCaminho.h or Qt: no
# source that the Windows build compiles hands a path to a narrow call, which
# MinGW reads in the ANSI code page (std::filesystem from a std::string, the
# C library's files, streams opened by name, the "...A" Windows calls, the
# local 8-bit encoding). The POSIX-only folders, where the bytes are the
# system's own, the sample programs that run on Linux alone, and the path
# layer itself are left out.
# Usage: caminhos_estreitos.sh <checkout>
set -euo pipefail
cd "$1"
padrao='std::filesystem|<filesystem>|\bfopen\b|\bfreopen\b|std::[io]?fstream|fromLocal8Bit|toLocal8Bit|QFile::(en|de)codeName|std::rename|(^|[^[:alnum:]_]|:[0-9]+:)::rename\(|\b_open\(|\b(CreateFile|GetFileAttributes(Ex)?|SetFileAttributes|MoveFile(Ex)?|DeleteFile|CopyFile(Ex)?|FindFirstFile(Ex)?|CreateDirectory|RemoveDirectory|GetModuleFileName|LoadLibrary(Ex)?|ShellExecute(Ex)?|SHGetFolderPath|GetTempPath|GetTempFileName|GetFullPathName|GetFileVersionInfo(Size)?|ReplaceFile|CreateProcess)A\b'
achados=$(grep -rnE "$padrao" app nota registro printing textutil translations platform \
    --include='*.cpp' --include='*.h' |
    grep -vE '^(platform/core/posix|platform/gui/posix|printing/cups|printing/exemplo)/' |
    grep -vE '^platform/core/(win/)?uCaminho(Win)?\.(h|cpp):' || true)
if [ -n "$achados" ]; then
    echo "caminhos entregues ao sistema sem passar por platform/core/uCaminho.h:" >&2
    echo "$achados" >&2
    exit 1
fi
