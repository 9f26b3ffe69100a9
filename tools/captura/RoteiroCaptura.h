#pragma once
// The capture script of the desktop program (environment variable ENSINO_CAPTURA=<folder>): once
// the main window shows, it opens the statement list, runs Quadro 1 for the first quarter through
// the run dialog and opens the origin of one of its amounts, opens the run dialog of Quadro 3 (the
// longest title), searches the first quarter's education commitments in the account consultation,
// opens the Quadro 2 parameter (leaving it with "Sair", which stores the choice it shows) and
// computes the year's indices in "Índices da Educação", and saves a picture of each step into the
// folder (principal.png, lista.png, quadro1-dialogo.png, quadro1-previa.png, origem.png,
// quadro3-dialogo.png, consulta.png, parametros.png, indices.png); then the program ends. Used for
// the README's pictures under Xvfb and as a smoke test of a whole run on a real display.
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace ensino {

class TFrmPrincipalEnsino;
class TfrmVisualizacao;

class RoteiroCaptura : public QObject {
    Q_OBJECT
public:
    RoteiroCaptura(TFrmPrincipalEnsino &principal, QString pasta);

private:
    void principal();
    void dialogo();
    void previa();
    void origem(TfrmVisualizacao *previa);
    void consulta();
    void parametros();
    void indices();
    void fotografa(QWidget *janela, const QString &arquivo);
    // Runs `passo` with the modal window of class `classe` once it is shown.
    void quandoModal(const char *classe, std::function<void(QWidget *)> passo, int tentativas = 600);

    TFrmPrincipalEnsino &m_principal;
    QString m_pasta;
};

} // namespace ensino
