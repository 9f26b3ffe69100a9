#pragma once
// The wait window shown over work that runs on a thread of its own (EsperaDoTrabalho.h): a
// borderless money-green window centred on the screen with "Aguarde...", a line on what the work is
// doing and "Cancelar". Over it the cursor is the busy one (not over "Cancelar"); it ignores
// key presses but Esc, which cancels like the button.
#include "dialogs/TFormAnalytics.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace ensino {

class TfrmAguardeVista : public TFormAnalytics {
    Q_OBJECT
public:
    explicit TfrmAguardeVista(QWidget *parent = nullptr);
    ~TfrmAguardeVista() override;

    QLabel *lbMensagem;
    QProgressBar *pbProgresso;
    QPushButton *btnCancelar;

Q_SIGNALS:
    void cancelar(); // "Cancelar", Esc or the window closed

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
};

} // namespace ensino
