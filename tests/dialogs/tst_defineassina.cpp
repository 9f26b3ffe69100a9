// The signature dialog: first use, the entity list and the code each item selects, roles filled
// from TABEMPRESA, the consolidated view, upper-case entry, what "&Confirmar" stores, a failed
// store update and a stored set that cannot be read.
#include "dialogs/MostraErro.h"
#include "dialogs/TFDefineAssina.h"
#include "suite/ArmazemXml.h"
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "base/Funcoes.h"
#include "base/MensagensGravadas.h"
#include "packets/PacoteXml.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace ensino;

namespace {

// This is the name of the stored blob. The dialog reports the same name, and it also appears in
// the message shown for an unreadable set.
const QString kXml = QStringLiteral("ASSINATURA_RELATORIO_ENSINO.XML");

// "NOME|CARGO|CPF|mostra|papel" of each block as the dialog shows it.
QStringList blocos(const TFDefineAssina &d)
{
    QStringList r;
    // There is one entry per panel, in paineis order. The first arg fills %1 to %4, and the second
    // arg puts the role index into %5.
    for (const TFDefineAssina::Painel &p : d.paineis)
        r << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(p.edNome->text(), p.edCargo->text(), p.edCPF->text(),
                      p.ckMostra->isChecked() ? QStringLiteral("sim") : QStringLiteral("não"))
                 .arg(p.cbTipo->currentIndex());
    return r;
}

// This is how a block looks with nothing stored: empty name, position and CPF, the box checked,
// and role 0.
const QString kVazio = QStringLiteral("|||sim|0");

} // namespace

// All tests share one Firebird database, created in initTestCase. init empties XMLFORFILES and the
// message log before each test, so each test starts with no stored set. mensagens collects what
// the dialog reports, so the texts can be compared.
class TesteDefineAssina : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;
    MensagensGravadas mensagens;
    // The counter gives each database that is made to fail its own file name, such as falha1.fdb.
    int bancos = 0;

    void cadastraUnidades(fb::Conexao &c)
    {
        // Only entity 7 has every authority field filled. 12, 1 and 123 have just a name, so a
        // role looked up for them finds empty fields. The rows go in as 7, 12, 1, 123, yet the
        // list expected in primeiroUso is in numeric order.
        for (const char *sql : {
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_AUTORID, CARGO_AUTORID, CPF_AUTORID, NOME_CONT, "
                 "CARGO_CONTADOR, CPF_CONT, NOME_TESOU, CARGO_TESOU, CPF_TESOU, NOME_ORDENA, CARGO_ORDENA, CPF_ORDENA, "
                 "NOME_FINAN, CARGO_FINAN, CPF_FINAN) VALUES (7, 'FUNDO DE EDUCAÇÃO', 'ALICE', 'PREFEITA', "
                 "'111.111.111-11', 'BRUNO', 'CONTADOR CRC 1', '222.222.222-22', 'CARLA', 'TESOUREIRA', "
                 "'333.333.333-33', 'DANIEL', 'ORDENADOR', '444.444.444-44', 'ÉRICA', 'SECRETÁRIA DE FINANÇAS', "
                 "'555.555.555-55')",
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (12, 'CÂMARA MUNICIPAL')",
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')",
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (123, 'AUTARQUIA')",
             })
            c.executa(QString::fromUtf8(sql));
    }

    void guarda(fb::Conexao &c, const QList<RegistroAssinatura> &registros)
    {
        CdsAssinatura cds;
        for (const RegistroAssinatura &r : registros)
            cds.posta(r);
        // The set is built through CdsAssinatura and written under kXml, so the dialog reads
        // records stored the same way it stores them itself.
        ArmazemXml(c, {}).grava(kXml, escrevePacoteXml(cds.pacote()));
    }

    std::unique_ptr<TFDefineAssina> abre(fb::Conexao &c)
    {
        auto d = std::make_unique<TFDefineAssina>(c, mensagens);
        d->show();
        return d;
    }

    static QByteArray guardado(fb::Conexao &c)
    {
        // A missing blob becomes the marker text, so "nothing stored" can be compared like any
        // stored content.
        return ArmazemXml(c, {}).le(kXml).value_or("<ausente>");
    }

    static RegistroAssinatura registro(const QString &codigo, const QString &nome)
    {
        // All three blocks differ. The left one is shown, with the given name and role 1. The
        // centre one is hidden, with only the name CENTRO. The right one is shown with only a
        // position and role 5. A load that mixed up the blocks would therefore fail the
        // comparisons.
        return {codigo,
                {LadoAssinatura{true, nome, QStringLiteral("CARGO ") + nome, QStringLiteral("CPF ") + codigo, 1},
                 LadoAssinatura{false, QStringLiteral("CENTRO"), QString(), QString(), 0},
                 LadoAssinatura{true, QString(), QStringLiteral("SÓ O CARGO"), QString(), 5}}};
    }

private Q_SLOTS:
    void initTestCase()
    {
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("ano.fdb"))));
        cadastraUnidades(conexao);
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("programa"))));
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("base/ARQ2022"))));
        definePastaPrograma(pasta.caminho(QStringLiteral("programa")));
        QFile ini(pasta.caminho(QStringLiteral("programa/VEXA.INI")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The INI names the year 2022 and the base folder, and ARQ2022 was created under that
        // folder just above.
        ini.write("[VEXA]\r\nAno=2022\r\nCaminho_Base_Dados=" + pasta.caminho(QStringLiteral("base/")).toUtf8() + "\r\n");
    }

    void init()
    {
        mensagens = MensagensGravadas();
        // Removing every stored blob makes each test start from the first-use state, unless it
        // stores a set itself.
        conexao.executa(QStringLiteral("DELETE FROM XMLFORFILES"));
    }

    // First use: all blocks checked and empty; nothing is stored until "&Confirmar".
    void primeiroUso()
    {
        auto d = abre(conexao);
        QCOMPARE(d->windowTitle(), QStringLiteral("Assinaturas dos relatórios - versão ") + VersaoPrograma());
        QCOMPARE(d->lbTitulo->text(), QStringLiteral("   DEFINIÇÕES DE ASSINATURAS PARA RELATÓRIOS"));
        QCOMPARE(d->NOME_XML_ASSINATURA(), kXml);
        QStringList itens;
        for (int i = 0; i < d->cboEmp->count(); ++i)
            itens << d->cboEmp->itemText(i);
        QCOMPARE(itens, (QStringList{"0 - CONSOLIDADO", "1 - PREFEITURA", "7 - FUNDO DE EDUCAÇÃO", "12 - CÂMARA MUNICIPAL",
                                     "123 - AUTARQUIA"}));
        QCOMPARE(d->cboEmp->currentIndex(), 0);
        // Item 0 is the consolidated view, whose code is "0".
        QCOMPARE(d->VarCodEMP(), QStringLiteral("0"));
        QCOMPARE(blocos(*d), QStringList(3, kVazio));
        const QStringList titulos{"Assinatura da Esquerda", "Assinatura do Centro", "Assinatura da Direita"};
        for (int l = 0; l < 3; ++l) {
            QCOMPARE(d->paineis[l].grupo->title(), titulos[l]);
            QCOMPARE(d->paineis[l].ckMostra->text(), QStringLiteral("Mostrar Assinatura no Relatório"));
            QCOMPARE(d->paineis[l].cbTipo->count(), 6);
            // a whole name shows in the name and position fields
            for (QLineEdit *e : {d->paineis[l].edNome, d->paineis[l].edCargo})
                QVERIFY(e->contentsRect().width()
                        > e->fontMetrics().horizontalAdvance(QStringLiteral("ARCOS ANTÔNIO FERREIRA LIMA")) + 8);
        }
        QCOMPARE(TFDefineAssina::papeis(), (QStringList{"", "AUTORIDADE", "CONTADOR", "TESOUREIRO", "AUTORIZADOR DE DESPESA",
                                                        "SECRETÁRIO DE FINANÇAS"}));
        QVERIFY(d->BtnConfirma->isEnabled());
        // Changing the entity and then closing with the close button leaves nothing stored and
        // shows no message.
        d->cboEmp->setCurrentIndex(2);
        d->BtnFecha->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(guardado(conexao), QByteArray("<ausente>"));
        QCOMPARE(mensagens.textos(), QStringList());
    }

    // The code an item selects, and that entity's stored values: 12 and 123 are different entities.
    void escolhaDaEntidade_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esquerda");
        QTest::newRow("0 - CONSOLIDADO") << 0 << "0" << "NO CONSOLIDADO|CARGO NO CONSOLIDADO|CPF 0|sim|1";
        QTest::newRow("7 - ...") << 2 << "7" << kVazio;
        QTest::newRow("12 - ...") << 3 << "12" << "DA CÂMARA|CARGO DA CÂMARA|CPF 12|sim|1";
        QTest::newRow("123 - ...") << 4 << "123" << "DA AUTARQUIA|CARGO DA AUTARQUIA|CPF 123|sim|1";
    }
    void escolhaDaEntidade()
    {
        QFETCH(int, item);
        QFETCH(QString, codigo);
        QFETCH(QString, esquerda);
        guarda(conexao, {registro(QStringLiteral("0"), QStringLiteral("NO CONSOLIDADO")),
                         registro(QStringLiteral("12"), QStringLiteral("DA CÂMARA")),
                         registro(QStringLiteral("123"), QStringLiteral("DA AUTARQUIA"))});
        auto d = abre(conexao);
        // Moving to item 1 first makes the next call a real index change even when item is 0.
        // QComboBox signals only on a change, so the entity's values are loaded in every row.
        d->cboEmp->setCurrentIndex(1);
        d->cboEmp->setCurrentIndex(item);
        QCOMPARE(d->VarCodEMP(), codigo);
        const QStringList mostrados = blocos(*d);
        QCOMPARE(mostrados[0], esquerda);
        // The centre and right blocks are compared only for entities that have a stored record.
        if (esquerda != kVazio)
            QCOMPARE(mostrados.mid(1), (QStringList{"CENTRO|||não|0", "|SÓ O CARGO||sim|5"}));
    }

    // A role fills the block from the entity's TABEMPRESA row; the check box stays as it was;
    // the empty role brings the stored values back.
    void papel_data()
    {
        QTest::addColumn<int>("papel");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("AUTORIDADE") << 1 << "ALICE|PREFEITA|111.111.111-11";
        QTest::newRow("CONTADOR") << 2 << "BRUNO|CONTADOR CRC 1|222.222.222-22";
        QTest::newRow("TESOUREIRO") << 3 << "CARLA|TESOUREIRA|333.333.333-33";
        QTest::newRow("AUTORIZADOR DE DESPESA") << 4 << "DANIEL|ORDENADOR|444.444.444-44";
        QTest::newRow("SECRETÁRIO DE FINANÇAS") << 5 << "ÉRICA|SECRETÁRIA DE FINANÇAS|555.555.555-55";
    }
    void papel()
    {
        QFETCH(int, papel);
        QFETCH(QString, esperado);
        guarda(conexao, {registro(QStringLiteral("7"), QStringLiteral("GUARDADO"))});
        auto d = abre(conexao);
        d->cboEmp->setCurrentIndex(2);
        const TFDefineAssina::Painel &centro = d->paineis[1];
        // The stored centre block is unchecked. The role must fill the fields without turning the
        // box on.
        QVERIFY(!centro.ckMostra->isChecked());
        centro.cbTipo->setCurrentIndex(papel);
        // Entity 7's TABEMPRESA row fills name, position and CPF for the chosen role, while the
        // check box stays "não". The left block keeps its stored values.
        QCOMPARE(blocos(*d)[1], esperado + QStringLiteral("|não|%1").arg(papel));
        QCOMPARE(blocos(*d)[0], QStringLiteral("GUARDADO|CARGO GUARDADO|CPF 7|sim|1"));
        centro.ckMostra->setChecked(true);
        // The box was checked by hand just before, yet role 0 brings back the stored centre block,
        // including its unchecked state.
        centro.cbTipo->setCurrentIndex(0);
        QCOMPARE(blocos(*d)[1], QStringLiteral("CENTRO|||não|0"));
    }

    // The consolidated view has no TABEMPRESA row: a role just shows the stored values of the block.
    void papelNoConsolidado()
    {
        guarda(conexao, {registro(QStringLiteral("0"), QStringLiteral("NO CONSOLIDADO"))});
        auto d = abre(conexao);
        d->paineis[0].edNome->setText(QStringLiteral("DIGITADO"));
        d->paineis[0].cbTipo->setCurrentIndex(2);
        // With no TABEMPRESA row, the typed "DIGITADO" is replaced by the stored left block, with
        // only the role index changed to 2. No message is shown.
        QCOMPARE(blocos(*d)[0], QStringLiteral("NO CONSOLIDADO|CARGO NO CONSOLIDADO|CPF 0|sim|2"));
        QCOMPARE(mensagens.textos(), QStringList());
    }

    void entradaEmMaiusculas()
    {
        auto d = abre(conexao);
        // Keys reach an edit only once the dialog's window is active.
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        for (QLineEdit *e : {d->paineis[0].edNome, d->paineis[1].edCargo, d->paineis[2].edCPF}) {
            e->setFocus();
            QTest::keyClicks(e, QStringLiteral("jo"));
            // The accented letters are sent as event text with Key_unknown because they have no
            // plain key code. The expected result shows that they, like the ASCII letters, come
            // out upper case, while the hyphen is unchanged.
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QStringLiteral("ã"), Qt::NoModifier);
            QTest::keyClicks(e, QStringLiteral("o concei"));
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QStringLiteral("çã"), Qt::NoModifier);
            QTest::keyClicks(e, QStringLiteral("o-x"));
            QCOMPARE(e->text(), QStringLiteral("JOÃO CONCEIÇÃO-X"));
        }
    }

    // "&Confirmar" writes the entity's record into the whole set and stores it at once.
    void confirmaGrava()
    {
        guarda(conexao, {registro(QStringLiteral("0"), QStringLiteral("NO CONSOLIDADO")),
                         registro(QStringLiteral("12"), QStringLiteral("ANTES"))});
        auto d = abre(conexao);
        // Index 3 is "12 - CÂMARA MUNICIPAL" in the ordered list.
        d->cboEmp->setCurrentIndex(3); // 12
        // The ampersand and quotes check that the name survives the XML round trip unchanged.
        d->paineis[0].edNome->setText(QStringLiteral("MARCOS ANTÔNIO & \"FILHO\""));
        d->paineis[1].ckMostra->setChecked(false);
        d->paineis[2].cbTipo->setCurrentIndex(3); // 12's TABEMPRESA row has no treasurer: the block empties
        d->BtnConfirma->click();
        QCOMPARE(mensagens.textos(), QStringList{QStringLiteral("Salvo com Sucesso!")});
        QCOMPARE(mensagens.mensagens().first().titulo, tituloAplicacao());

        // Reading through a second connection checks what was written to the database, not state
        // held by the dialog's own connection.
        fb::Conexao outra;
        outra.conecta(conexao.parametros());
        const PacoteDados pacote = lePacoteXml(guardado(outra));
        CdsAssinatura lido;
        ArmazemXml armazem(outra, {});
        lido.carrega(armazem);
        RegistroAssinatura esperado = registro(QStringLiteral("12"), QStringLiteral("ANTES"));
        esperado.lados[0].nome = QStringLiteral("MARCOS ANTÔNIO & \"FILHO\"");
        esperado.lados[2] = {true, QString(), QString(), QString(), 3};
        QCOMPARE(lido.localiza(QStringLiteral("12")), esperado);
        QCOMPARE(lido.localiza(QStringLiteral("0")), registro(QStringLiteral("0"), QStringLiteral("NO CONSOLIDADO")));
        // There are still two rows, so entity 12's record was replaced in place rather than added.
        QCOMPARE(pacote.linhas(), 2);

        d->cboEmp->setCurrentIndex(2); // 7: a new record is appended
        d->BtnConfirma->click();
        lido.carrega(armazem);
        QCOMPARE(lido.pacote().linhas(), 3);
        // Entity 7 had no record, so confirming added a third one, which equals a record with code
        // 7 and default sides.
        QCOMPARE(lido.localiza(QStringLiteral("7")), (RegistroAssinatura{QStringLiteral("7"), {}}));
    }

    // A failed store update: the database's error, no claim of success, the stored set unchanged.
    void falhaAoGravar()
    {
        fb::Conexao c;
        // A separate database file keeps the failing trigger away from the shared connection that
        // the other tests use.
        c.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("falha%1.fdb").arg(++bancos))));
        cadastraUnidades(c);
        guarda(c, {registro(QStringLiteral("7"), QStringLiteral("ANTES"))});
        const QByteArray antes = guardado(c);
        c.executa(QStringLiteral("CREATE EXCEPTION E_FALHA_TESTE 'falha provocada no teste'"));
        // Together with the exception, this trigger makes every insert or update on XMLFORFILES
        // fail with the exception's text.
        c.executa(QStringLiteral("CREATE TRIGGER T_FALHA_TESTE FOR XMLFORFILES BEFORE INSERT OR UPDATE AS BEGIN "
                                 "EXCEPTION E_FALHA_TESTE; END"));
        auto d = abre(c);
        d->cboEmp->setCurrentIndex(2);
        d->paineis[0].edNome->setText(QStringLiteral("DEPOIS"));
        d->BtnConfirma->click();
        QCOMPARE(mensagens.mensagens().size(), 1);
        const auto &m = mensagens.mensagens().first();
        QCOMPARE(m.icone, IconeMensagem::Erro);
        QVERIFY2(m.texto.contains(QStringLiteral("falha provocada no teste")) && !m.texto.contains(QStringLiteral("Sucesso")),
                 qPrintable(m.texto));
        // The stored bytes equal those read before the attempt.
        QCOMPARE(guardado(c), antes);

        // a later successful load still shows the stored values
        d->cboEmp->setCurrentIndex(1);
        // Switching away and back reloads entity 7 from the store, which still holds the values
        // from before the failed write.
        d->cboEmp->setCurrentIndex(2);
        QCOMPARE(blocos(*d)[0], QStringLiteral("ANTES|CARGO ANTES|CPF 7|sim|1"));
    }

    // A stored set that cannot be read: a message naming it; "&Confirmar" stays off, so the blob
    // cannot be overwritten from here.
    void conjuntoIlegivel()
    {
        // These raw bytes are not an XML packet, so the stored set cannot be read back.
        ArmazemXml(conexao, {}).grava(kXml, "COD_EMPRESA;NOME");
        auto d = abre(conexao);
        // The warning is shown while the dialog is being constructed, before any user action.
        QCOMPARE(mensagens.mensagens().size(), 1);
        QCOMPARE(mensagens.mensagens().first().titulo, QStringLiteral("Atenção"));
        QVERIFY2(mensagens.textos().first().contains(QStringLiteral("\"ASSINATURA_RELATORIO_ENSINO.XML\" gravado no banco de "
                                                                    "dados (tabela XMLFORFILES) não pôde ser lido")),
                 qPrintable(mensagens.textos().first()));
        QVERIFY(!d->BtnConfirma->isEnabled());
        QCOMPARE(blocos(*d), QStringList(3, kVazio));
        // With confirmation disabled, the unreadable blob is still byte-for-byte what was written.
        QCOMPARE(guardado(conexao), QByteArray("COD_EMPRESA;NOME"));
    }
};

QTEST_MAIN(TesteDefineAssina)
#include "tst_defineassina.moc"
