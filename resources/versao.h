/* The version the executable carries, for both the Windows version resource
   and the ELF note. Only plain defines: the resource compiler reads this too. */
#pragma once

#define QUIRAVEL_VERSAO_ARQUIVO 1, 1, 0, 1
#define QUIRAVEL_VERSAO_PRODUTO 1, 1, 0, 0
#define QUIRAVEL_VERSAO_ARQUIVO_TEXTO "1.1.0.1"
#define QUIRAVEL_VERSAO_PRODUTO_TEXTO "1.1.0.0"
#define QUIRAVEL_EMPRESA "Velmorant Sistemas"
