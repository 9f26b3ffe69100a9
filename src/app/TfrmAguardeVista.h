#pragma once
// The wait window shown around long work: a borderless 400 x 100 money-green window centred on
// the screen with "Aguarde...". While it is shown the busy cursor is on; it paints once when shown
// (the work that follows processes no window messages) and ignores key presses.
#include "dialogs/TFormAnalytics.h"

class QLabel;
class QProgressBar;

namespace ensino {

class TfrmAguardeVista : public TFormAnalytics {
    Q_OBJECT
public:
    explicit TfrmAguardeVista(QWidget *parent = nullptr);
    ~TfrmAguardeVista() override;

    static TfrmAguardeVista *atual(); // the window being shown, if any

    QLabel *lbMensagem;
    QProgressBar *pbProgresso;

protected:
    void showEvent(QShowEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;

private:
    bool m_cursorLigado = false;
};

} // namespace ensino
