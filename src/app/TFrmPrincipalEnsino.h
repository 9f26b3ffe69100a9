#pragma once
// The module's main window: an MDI frame with the banner, the left bar with "&Demonstrativos", the
// menu and the status bar showing the entity, the user and the version. "&Demonstrativos" repairs
// journal entries without their account, then opens the statement list as an MDI child.
#include "app/SaidaVisualizacao.h"

#include <QMainWindow>
#include <QStringList>

class QLabel;
class QMdiArea;
class QToolButton;

namespace ensino {

namespace fb {
class Conexao;
}
class Mensagens;
class TFocusColorizer;
class TFrmImprime;

class TFrmPrincipalEnsino : public QMainWindow {
    Q_OBJECT
public:
    // The title before the entity record is read: the module and the chart of accounts it works on.
    static QString captionDesenho() { return QStringLiteral("Módulo de Ensino - PCASP"); }
    // The program file whose date the caption shows ("EnsinoCorvex" + 2022).
    static QString nomeExecutavel();

    // `argumentos`: the whole command line, the program first.
    TFrmPrincipalEnsino(fb::Conexao &conexao, Mensagens &mensagens, QStringList argumentos, QWidget *parent = nullptr);
    ~TFrmPrincipalEnsino() override;

    // Command-line argument 1 must be "ok": otherwise the message is shown and the answer is false
    // (the program ends).
    bool FormCreate();
    // Caption and status bar; runs whenever the window is shown.
    void FormShow();

    void DemonstrativosClick();
    void FecharClick();

    QMdiArea *mdi;
    QToolButton *btnDemonstrativos;
    QToolButton *btnFechar;
    QList<QLabel *> paineis; // the five status bar panels
    QAction *acConfiguraQuadro2;
    QAction *AcDefineAssina;
    QAction *acConsulta;
    TFocusColorizer *colorizador;

    TFrmImprime *listaQuadros() const; // the open statement list, if any

protected:
    void showEvent(QShowEvent *evento) override;

private:
    QWidget *criaFaixa();
    QWidget *criaBarraLateral();
    void criaMenu();
    void criaBarraStatus();

    fb::Conexao &m_conexao;
    Mensagens &m_mensagens;
    QStringList m_argumentos;
    SaidaVisualizacao m_saida;
};

} // namespace ensino
