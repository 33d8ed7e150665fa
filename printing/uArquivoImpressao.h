#pragma once
// A job the user sends to a file from the print dialog.
//
// Qt's own dialog (Linux) names the file itself, offering the printer's
// document name (QPrinter::docName, "<name>.pdf"). Windows' own dialog only
// has a "Print to file" box and leaves it to the program to ask for the file:
// then the standard file dialog asks (sTituloImprimirArquivo), offering the
// same name in the folder of the last file printed to in this run (at first,
// the user's documents), and the job goes to that file: a PDF, or the
// printer's own output for a name that does not end in ".pdf".

class QPrinter;

// While it lives, watches the print dialog that this thread shows for its
// "Print to file" box, as the user leaves it when accepting the dialog. Qt
// learns of the box from the system's answer, which Wine's version of the
// dialog leaves out; the box itself tells. Elsewhere it watches nothing.
class TVigiaParaArquivo {
public:
    TVigiaParaArquivo();
    ~TVigiaParaArquivo();
    TVigiaParaArquivo(const TVigiaParaArquivo&) = delete;
    TVigiaParaArquivo& operator=(const TVigiaParaArquivo&) = delete;

    // The box was ticked when the dialog was accepted.
    bool Marcada() const;
};

// Right after the print dialog was accepted: names the file when the dialog
// chose a file without naming it; false when the user gives up.
bool NomearArquivoImpressao(QPrinter& impressora, const TVigiaParaArquivo& vigia);
