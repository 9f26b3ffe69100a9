// The signature step of a report start, through the Quadro 1 module and its PDF: which blocks
// print with the entity's record, the question for an entity without one (Yes and No), the
// headless report, and a stored set that cannot be read.
#include "suite/ArmazemXml.h"
#include "suite/CdsAssinatura.h"
#include "firebird/FbConexao.h"
#include "printouts/InteracaoAssinatura.h"
#include "printouts/TdmQuadroEnsino1_2021.h"
#include "support/ModuloTeste.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QRegularExpression>
#include <QtTest>

using namespace ensino;

namespace {

// Parallel lists indexed by block, 0 left, 1 centre and 2 right. registro stores these strings and
// ladosImpressos searches the page for the same ones, so any change here moves both sides
// together.
const QStringList kNomes{"MARCOS ANTÔNIO FERREIRA LIMA", "ANA PAULA RODRIGUES SOUZA", "JOSÉ CARLOS MENDES"};
const QStringList kCargos{"PREFEITO MUNICIPAL", "CONTADORA - CRC 1SP234567/O-8", "TESOUREIRO MUNICIPAL"};
const QStringList kCpfs{"218.547.306-90", "305.962.148-98", "412.378.590-50"};

// Builds a record for entity codigo with the three blocks in left, centre, right order. Each flag
// decides only whether its block is shown.
RegistroAssinatura registro(const QString &codigo, bool esquerda = true, bool centro = true, bool direita = true)
{
    RegistroAssinatura r{codigo, {}};
    const bool mostra[] = {esquerda, centro, direita};
    // Every block gets its name, position and CPF even when its flag is off. A hidden block is
    // therefore kept off the page by the flag alone, not by missing text. The last field runs 1,
    // 2, 3 from left to right.
    for (int l = 0; l < 3; ++l)
        r.lados[l] = {mostra[l], kNomes[l], kCargos[l], kCpfs[l], l + 1};
    return r;
}

} // namespace

class TestePassoAssinatura : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString banco;
    fb::Conexao conexao; // the main connection, where the signature dialog stores
    // Collects every text passed to the message callback of interacao; reset in init.
    QStringList avisos;
    // Collects every text passed to the question callback of the tests that install one.
    QStringList perguntas;
    InteracaoAssinatura interacao; // what the runs ask and say
    // Run counter that gives each printed PDF its own file name.
    int pdfs = 0;

    // Writes r through the same ArmazemXml store on the main connection that the report reads. The
    // set is loaded first, so the write-back starts from what is already stored. blocosDoRegistro
    // depends on this when it stores entity 12 and then entity 1.
    void guardaAssinaturas(const RegistroAssinatura &r)
    {
        ArmazemXml armazem(conexao, {});
        CdsAssinatura cds;
        cds.carrega(armazem);
        cds.posta(r);
        cds.grava(armazem);
    }

    // The last page of a Quadro 1 run.
    QString imprime(teste::ModuloTeste<TdmQuadroEnsino1_2021> &modulo)
    {
        // The pre-increment names the files q1-1.pdf, q1-2.pdf and so on. The two runs of one
        // module in perguntaRespondidaSim therefore never read each other's output.
        const QString pdf = pasta.caminho(QStringLiteral("q1-%1.pdf").arg(++pdfs));
        teste::SaidaPdfTeste saida(pdf);
        modulo.defineSaida(&saida);
        // Prints the first quarter of 2022 with interacao, so the signature step talks to this
        // test's callbacks.
        modulo.imprime(QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1), QDate(2022, 3, 31), true,
                       interacao);
        // Only the last page is returned, because the blocks are looked for there. A PDF without
        // pages gives an empty string, and ladosImpressos then returns an empty list.
        const QStringList paginas = teste::paginasDoPdf(pdf);
        return paginas.isEmpty() ? QString() : paginas.last();
    }

    // Opens a new module on banco for each call. perguntaRespondidaSim instead calls the other
    // overload twice on one module.
    QString imprime()
    {
        teste::ModuloTeste<TdmQuadroEnsino1_2021> modulo(banco);
        return imprime(modulo);
    }

    // The names of the blocks printed whole (name, position and CPF); a block printed in part
    // shows as "incompleto".
    static QStringList ladosImpressos(const QString &pagina)
    {
        QStringList r;
        for (int l = 0; l < 3; ++l) {
            // Counts how many of the block's three strings appear on the page. For example, name
            // and position present but no CPF gives 2, which yields "incompleto: …". A
            // half-printed block then fails the comparison instead of passing as absent. Results
            // follow l, so they come out left to right.
            const int partes = int(pagina.contains(kNomes[l])) + int(pagina.contains(kCargos[l])) + int(pagina.contains(kCpfs[l]));
            if (partes == 3)
                r << kNomes[l];
            else if (partes > 0)
                r << QStringLiteral("incompleto: ") + kNomes[l];
        }
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The database lives in the test's folder and is created once for all test functions.
        banco = pasta.caminho(QStringLiteral("assinaturas.fdb"));
        conexao.conecta(teste::criaBancoTeste(banco));
        teste::cadastraEntidade(conexao);
        // One journal posting inside the printed period, Jan–Mar 2022.
        teste::DiarioTeste(conexao).lanca("2022-03-10", 10, "621200000", "0", "800.50", {{"CODRE", "1113031101"}});
    }

    void init()
    {
        // Empties the stored sets before each test, so no test sees a signature set left by
        // another. nullopt checks such as the one in perguntaRespondidaNao depend on this.
        conexao.executa(QStringLiteral("DELETE FROM XMLFORFILES"));
        avisos.clear();
        perguntas.clear();
        // An empty question callback gives the headless case. Messages are still collected. Tests
        // that need a question assign their own interacao.
        interacao = {{}, [this](const QString &t) { avisos << t; }};
    }

    // Each row turns blocks on or off for entity 1. The "nenhum" row expects an empty list without
    // any message.
    void blocosDoRegistro_data()
    {
        QTest::addColumn<bool>("esquerda");
        QTest::addColumn<bool>("centro");
        QTest::addColumn<bool>("direita");
        QTest::newRow("os três") << true << true << true;
        QTest::newRow("centro desligado") << true << false << true;
        QTest::newRow("só a direita") << false << false << true;
        QTest::newRow("nenhum") << false << false << false;
    }
    void blocosDoRegistro()
    {
        QFETCH(bool, esquerda);
        QFETCH(bool, centro);
        QFETCH(bool, direita);
        guardaAssinaturas(registro(QStringLiteral("12"))); // another entity's record changes nothing
        guardaAssinaturas(registro(QStringLiteral("1"), esquerda, centro, direita));
        const QString pagina = imprime();
        QStringList esperados;
        // Expected names are the shown blocks in left-to-right order, matching the order in which
        // ladosImpressos reports them.
        const bool mostra[] = {esquerda, centro, direita};
        for (int l = 0; l < 3; ++l)
            if (mostra[l])
                esperados << kNomes[l];
        QCOMPARE(ladosImpressos(pagina), esperados);
        QCOMPARE(avisos, QStringList());
        if (esquerda && centro && direita) // side by side on one line, left to right
            QVERIFY(QRegularExpression(kNomes.join(QStringLiteral("\\s+"))).match(pagina).hasMatch());
    }

    // Headless (no question installed): prints without blocks and says so.
    void semRegistroSemPergunta()
    {
        // Only entity 12 has a record while the report is for entity 1. With no question
        // installed, the run prints without blocks and sends exactly one message.
        guardaAssinaturas(registro(QStringLiteral("12")));
        QCOMPARE(ladosImpressos(imprime()), QStringList());
        QCOMPARE(avisos.size(), 1);
        QVERIFY2(avisos[0].startsWith(QStringLiteral("A entidade 1 não tem assinaturas definidas")), qPrintable(avisos[0]));
    }

    void perguntaRespondidaNao()
    {
        // Records the question and answers No.
        interacao = {[this](const QString &p) {
                                       perguntas << p;
                                       return false;
                                   },
                                   [this](const QString &t) { avisos << t; }};
        QCOMPARE(ladosImpressos(imprime()), QStringList());
        QCOMPARE(perguntas, QStringList{QStringLiteral(
                                "Relatório sem Assinatura definida para a Entidade: \"1\" \rDeseja definir as assinaturas "
                                "agora?\r\rObs.: Caso escolha \"NÃO\" o relatório será apresentado sem as assinaturas.")});
        QCOMPARE(avisos, QStringList());
        // No stores nothing. The set's name is still absent from the table that init emptied.
        QCOMPARE(ArmazemXml(conexao, {}).le(CdsAssinatura::NOME_XML_ASSINATURA()), std::nullopt);
    }

    // Yes runs the signature dialog (here: what it stores); this preparation prints without the
    // blocks, the next one (the same module printing again) with them.
    void perguntaRespondidaSim()
    {
        // Answering Yes stores entity 1's record with the centre block off, as the signature
        // dialog would. Then it returns true.
        interacao = {[this](const QString &p) {
                                       perguntas << p;
                                       guardaAssinaturas(registro(QStringLiteral("1"), true, false, true));
                                       return true;
                                   },
                                   [this](const QString &t) { avisos << t; }};
        teste::ModuloTeste<TdmQuadroEnsino1_2021> modulo(banco);
        // The run that asked the question still prints without blocks.
        QCOMPARE(ladosImpressos(imprime(modulo)), QStringList());
        QCOMPARE(perguntas.size(), 1);
        // The second run of the same module finds the record and prints left and right. The
        // unchanged count on the next line shows it did not ask again.
        QCOMPARE(ladosImpressos(imprime(modulo)), (QStringList{kNomes[0], kNomes[2]}));
        QCOMPARE(perguntas.size(), 1);
        QCOMPARE(avisos, QStringList());
    }

    // A stored set that cannot be read: a message, no blocks, the blob untouched.
    void conjuntoIlegivel()
    {
        // A truncated document: METADATA is opened and the data packet never closed.
        const QByteArray estragado("<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA>");
        // Written straight into the store under the set's name, without going through
        // CdsAssinatura.
        ArmazemXml(conexao, {}).grava(CdsAssinatura::NOME_XML_ASSINATURA(), estragado);
        interacao = {[this](const QString &p) {
                                       perguntas << p;
                                       return false;
                                   },
                                   [this](const QString &t) { avisos << t; }};
        QCOMPARE(ladosImpressos(imprime()), QStringList());
        // An unreadable set is not treated as a missing one: no question is asked, only the
        // message.
        QCOMPARE(perguntas, QStringList());
        QCOMPARE(avisos.size(), 1);
        QVERIFY2(avisos[0].contains(QStringLiteral("\"ASSINATURA_RELATORIO_ENSINO.XML\" gravado no banco de dados (tabela "
                                                   "XMLFORFILES) não pôde ser lido"))
                     && avisos[0].endsWith(QStringLiteral("O relatório sai sem as assinaturas.")),
                 qPrintable(avisos[0]));
        // The stored bytes are exactly what was written, so the run did not overwrite the damaged
        // set.
        QCOMPARE(ArmazemXml(conexao, {}).le(CdsAssinatura::NOME_XML_ASSINATURA()), std::optional<QByteArray>(estragado));
    }
};

QTEST_MAIN(TestePassoAssinatura)
#include "tst_passoassinatura.moc"
