#pragma once
// The print server's client library (CUPS), loaded when printing first needs
// it rather than with the program: it brings some twenty libraries of its own
// (TLS, Kerberos, service discovery) that a start without printing never uses.
//
// The library is the system's libcups.so.2, the same one Qt's print support
// loads for its own calls, so the settings it keeps per thread (the server a
// thread reaches, its password callback, the status of its last request) are
// shared with Qt's calls.

#include <cups/cups.h>

// The library's calls the print command makes.
struct TBibliotecaCups {
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::cupsSetServer) cupsSetServer = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
    decltype(&::cupsSetPasswordCB2) cupsSetPasswordCB2 = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::httpSetTimeout) httpSetTimeout = nullptr;
    decltype(&::httpClearFields) httpClearFields = nullptr;
    decltype(&::httpSetField) httpSetField = nullptr;
    decltype(&::httpSetLength) httpSetLength = nullptr;
    decltype(&::httpPost) httpPost = nullptr;
    decltype(&::httpWait) httpWait = nullptr;
    decltype(&::httpUpdate) httpUpdate = nullptr;
    decltype(&::ippNewRequest) ippNewRequest = nullptr;
    decltype(&::ippNew) ippNew = nullptr;
    decltype(&::ippDelete) ippDelete = nullptr;
    decltype(&::ippAddString) ippAddString = nullptr;
    decltype(&::ippLength) ippLength = nullptr;
    decltype(&::ippWrite) ippWrite = nullptr;
    decltype(&::ippRead) ippRead = nullptr;
    decltype(&::ippGetStatusCode) ippGetStatusCode = nullptr;
    decltype(&::ippFirstAttribute) ippFirstAttribute = nullptr;
    decltype(&::ippNextAttribute) ippNextAttribute = nullptr;
    decltype(&::ippGetName) ippGetName = nullptr;
    decltype(&::ippGetString) ippGetString = nullptr;
};

// The library, loaded by the first call (from any thread); null when it is
// not installed or lacks one of the calls: then, as for Qt's print support,
// there is no print server, and only a PDF file can be written.
const TBibliotecaCups* BibliotecaCups();
