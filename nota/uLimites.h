#pragma once
// How long each text of a note and of its payments may be, in characters
// (code points): what the windows let the user type and print, and so what
// the register of notes holds. A file offered to the register (a backup to
// restore) with a longer text is no register this program wrote.

// The number typed in the main window (its field's limit in uFormPrincipal.ui).
inline constexpr int LimiteNumeroNota = 10;
// The number as printed and recorded: a carnê's with "-k/N" after it, up to
// "-120/120" (MaximoParcelas, uCarne.h).
inline constexpr int LimiteNumeroImpresso = LimiteNumeroNota + 8;
// Every other text of a note: the creditor's and the issuer's names and
// CPF/CNPJ, the place of payment, the address. Their fields take longer
// texts (the settings file keeps them whole), but a text must stand whole in
// its place on the note, in type no smaller than the note's smallest, to be
// printed and so recorded: this is far more than that, and far less than
// would slow a window that lists them.
inline constexpr int LimiteTextoNota = 4000;
// The amount in words, as the note prints it (that of 999.999.999.999,99 is
// not 300 characters long).
inline constexpr int LimiteExtensoNota = 1000;
// A payment's remark (the field of "Registrar pagamento").
inline constexpr int LimiteObservacaoPagamento = 200;
// A reversal's reason (a one-line input box, at Qt's own limit).
inline constexpr int LimiteMotivoEstorno = 32767;
// The printer's name or the file printed to.
inline constexpr int LimiteDestinoImpressao = 32767;
