#pragma once

#include <QPlainTextEdit>

// A memo whose text is always seen whole. Its words are drawn in the memo's
// font while every line fits in the box; a text that needs more lines than
// that is drawn in the largest smaller size at which all of them fit. The
// memo's own font stays as it is, so the next shorter text gets it back.
class TMemoAjustado : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemoAjustado(QWidget* pai = nullptr);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Ajustar();
    bool TextoCabe() const;

    bool ajustando_ = false;
};
