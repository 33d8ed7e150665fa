#pragma once
// The wide (UTF-16) path that Windows' own calls take, with its own
// separators, for a UTF-8 path. Internal to platform/core: the Windows files
// of the layer reach the system through it (see uCaminho.h).

#include <string>
#include <string_view>

std::wstring CaminhoLargo(std::string_view caminho);
