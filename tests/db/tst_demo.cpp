// The demo financial year: every statement's SQL conditions find figures in it, it is the same
// for the same seed, and the command line refuses bad options in Portuguese.
#include "db/demo/AnoDemo.h"
#include "db/demo/CatalogoContas.h"
#include "db/demo/Eventos.h"
#include "generators/TEnsinoQ1.h"
#include "generators/TEnsinoQ2.h"
#include "generators/TEnsinoQ3.h"
#include "generators/TEnsinoQ4.h"
#include "host/Erro.h"
#include "host/FbConexao.h"
#include "host/FbConsulta.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "run/TabelaLinhas.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QtTest>
#include <map>

using namespace ensino;

namespace {

constexpr qint64 linhas = 20000;

const QString funcao = QStringLiteral("(COALESCE(P.CDFUNCAO, D.FUNCAO, SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2)) = 12)");
const QString subfuncao = QStringLiteral("COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3))");
const QString catec = QStringLiteral("COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT)");
const QString tipicas = QStringLiteral("((%1 >= 361) AND (%1 <= 368))").arg(subfuncao);
const QString empenhado = QStringLiteral(
    "((P.BALCO LIKE '62213%') or (P.BALCO LIKE '853210000') or (P.BALCO LIKE '853220000') or "
    "(P.BALCO LIKE '853230000') or (P.BALCO LIKE '853240000'))");
const QString pago = QStringLiteral("((P.BALCO LIKE '622130400') OR (P.BALCO LIKE '853240000'))");
const QString execucao = QStringLiteral("(P.VINGRUPO LIKE '2%' or P.VINGRUPO = '312') AND (P.IE <> 34)");
const QString movimentoBanco = QStringLiteral("(P.IE > 3 AND P.IE < 33) AND (COALESCE(P.VINGRUPO, C.VINGRUPO) LIKE '2%')");
const QString fonteVaat = QStringLiteral(
    "P.FONGRUPO = '05' AND ((P.VINGRUPO = '260' AND P.VINCODIGO = '702') OR (P.VINGRUPO IN ('261','262','263','271',"
    "'272','273','274') AND P.VINCODIGO = '002'))");

QString checksum(const fb::ParametrosConexao &p)
{
    fb::Conexao c;
    c.conecta(p);
    auto q = c.consulta(QStringLiteral("SELECT BALCO, COUNT(*) AS N, SUM(DEBIT) AS D, SUM(CREDI) AS C, "
                                       "SUM(EXTRACT(DAY FROM DATAE)) AS DIAS FROM CONDIA_TCE GROUP BY BALCO ORDER BY BALCO"));
    QString s;
    while (q.proxima())
        s += QStringLiteral("%1:%2:%3:%4:%5;").arg(q.texto(QStringLiteral("BALCO")), q.texto(QStringLiteral("N")),
                                                  q.texto(QStringLiteral("D")), q.texto(QStringLiteral("C")),
                                                  q.texto(QStringLiteral("DIAS")));
    return s;
}

} // namespace

class TesteDemo : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    db::demo::ResultadoDemo demo;
    fb::ParametrosConexao params;

    db::demo::ResultadoDemo gera(const QString &subpasta, qint64 n, quint64 semente)
    {
        db::demo::OpcoesDemo o;
        o.pasta = pasta.caminho(subpasta);
        o.lancamentos = n;
        o.semente = semente;
        return db::demo::criaAnoDemo(o);
    }

    std::map<QString, TabelaLinhas> tabelas;

    // A statement's table on the demo year, computed once per statement and period end.
    const TabelaLinhas &tabela(const QString &quadro, const QString &fim)
    {
        const QString chave = quadro + fim;
        if (auto t = tabelas.find(chave); t != tabelas.end())
            return t->second;
        fb::Conexao c;
        c.conecta(params);
        Leitura leitura(c);
        const ParametrosExecucao p{QStringLiteral("2022"), QStringLiteral("'01.01.2022'"),
                                   QStringLiteral("'%1.2022'").arg(fim), 1};
        TabelaLinhas t;
        if (quadro == QLatin1String("Q1"))
            TEnsinoQ1::GeraQuadro(leitura, p, t);
        else if (quadro == QLatin1String("Q2"))
            TEnsinoQ2::GeraQuadro(leitura, p, t, p.TIPOQ2);
        else if (quadro == QLatin1String("Q2C"))
            TEnsinoQ2::GeraQuadro2(leitura, p, t);
        else if (quadro == QLatin1String("Q3"))
            TEnsinoQ3::GeraQuadro(leitura, p, t, QStringLiteral("3"));
        else
            TEnsinoQ4::GeraQuadro(leitura, p, t);
        return tabelas.emplace(chave, std::move(t)).first->second;
    }

    qint64 inteiro(const QString &sql)
    {
        fb::Conexao c;
        c.conecta(params);
        auto q = c.consulta(sql);
        return q.proxima() ? q.valor(0).toLongLong() : -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        demo = gera(QStringLiteral("ano"), linhas, 1);
        params = teste::parametrosTeste(demo.banco);
    }

    void linhasDosDemonstrativos_data()
    {
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QString>("fim"); // period end: the first quarter, or the year where the entries come later

        const QString q1 = QStringLiteral("(P.IE <= 32) AND ");
        QTest::newRow("Q1 B previsão adicional") << q1 + "(P.BALCO LIKE '521210301%')" << "31.12";
        QTest::newRow("Q1 B dedução a crédito") << q1 + "(P.BALCO LIKE '621310100%') AND P.CREDI > 0" << "31.12";

        const QString deducao = QStringLiteral("(P.BALCO LIKE '6213%') AND ");
        QTest::newRow("deduções de impostos") << deducao + "(P.CODRE LIKE '111%')" << "31.03";
        QTest::newRow("deduções de transferências vinculadas") << deducao + "(P.CODRE LIKE '1714%')" << "31.03";
        QTest::newRow("deduções do FUNDEB") << deducao + "(P.CODRE LIKE '175150%')" << "31.03";

        QTest::newRow("Q3 créditos adicionais") << "(P.BALCO LIKE '52212%') AND " + funcao << "31.12";
        QTest::newRow("Q3 restos a pagar pela programação anterior")
            << pago + " AND P.CDFUNCAO IS NULL AND D.FUNCAO IS NULL AND " + funcao + " AND " + tipicas + " AND " + execucao << "31.12";
        QTest::newRow("Q3 excluídos: PASEP") << empenhado + " AND " + catec + " LIKE '3.3.90.47.12%'" << "31.03";
        QTest::newRow("Q3 excluídos: modalidades 71, 73, 74") << empenhado + " AND D.MODALIDADE IN (71, 73, 74)" << "31.03";
        QTest::newRow("Q3 categoria pela ficha") << empenhado + " AND P.CDCATEC IS NULL AND E.CATEC IS NULL AND D.CATEC IS NOT NULL" << "31.03";
        QTest::newRow("Q3 categoria pelo empenho") << empenhado + " AND P.CDCATEC IS NULL AND E.CATEC IS NOT NULL" << "31.03";

        const QString bancos = QStringLiteral("((P.BALCO LIKE '111110200') OR (P.BALCO LIKE '1111106%') OR "
                                              "(P.BALCO LIKE '111111900') OR (P.BALCO LIKE '111113000'))");
        const QString fontes7 = QStringLiteral(" AND (P.FONGRUPO IN ('91','92','93','94','95','97','98'))");
        QTest::newRow("Q4 conta única") << "(P.BALCO LIKE '1111106%') AND " + movimentoBanco << "31.03";
        QTest::newRow("Q4 outras contas bancárias") << "(P.BALCO LIKE '111111900') AND " + movimentoBanco << "31.12";
        QTest::newRow("Q4 contas vinculadas") << "(P.BALCO LIKE '111113000') AND " + movimentoBanco << "31.03";
        QTest::newRow("Q4 bancos: vínculo só na conta") << bancos + " AND P.VINGRUPO IS NULL AND C.VINGRUPO LIKE '2%'" << "31.03";
        QTest::newRow("Q4 CDB") << "(P.BALCO LIKE '111115004') AND " + movimentoBanco << "31.03";
        QTest::newRow("Q8 saldos vinculados anteriores")
            << "(P.BALCO LIKE '821110200') AND (P.IE < 2) AND (P.VINGRUPO IN ('200','210','220','230','240') OR "
               "P.VINGRUPO LIKE '25%' OR P.VINGRUPO LIKE '26%')" + fontes7
            << "31.03";

        const QString fundeb = empenhado + " AND P.FONGRUPO IN ('02','05') AND " + tipicas + " AND ";
        QTest::newRow("Q5 magistério") << fundeb + "P.VINGRUPO IN ('261','271','272') AND " + catec + " LIKE '_.1.%'" << "31.03";
        QTest::newRow("Q5 outras") << fundeb + "P.VINGRUPO IN ('260','262','263','273','274')" << "31.03";
        QTest::newRow("Q5 aposentadorias magistério") << fundeb + "P.VINGRUPO IN ('261','271','272') AND " + catec + " LIKE '3.1.90.01%'" << "31.03";
        QTest::newRow("Q5 pensões magistério") << fundeb + "P.VINGRUPO IN ('261','271','272') AND " + catec + " LIKE '3.1.90.03%'" << "31.03";
        QTest::newRow("Q5 inativos magistério") << fundeb + "P.VINGRUPO IN ('261','271','272') AND " + catec + " IN ('3.1.90.91.10','3.1.90.05.22')" << "31.03";
        QTest::newRow("Q5 aposentadorias outras") << fundeb + "P.VINGRUPO IN ('260','262','273','274') AND " + catec + " LIKE '3.1.90.01%'" << "31.03";
        QTest::newRow("Q5 pensões outras") << fundeb + "P.VINGRUPO IN ('260','262','273','274') AND " + catec + " LIKE '3.1.90.03%'" << "31.03";
        QTest::newRow("Q5 inativos outras") << fundeb + "P.VINGRUPO IN ('260','262','273','274') AND " + catec + " IN ('3.1.90.05.22','3.1.90.91.10')" << "31.03";
        QTest::newRow("Q5 VAAT capital") << empenhado + " AND " + funcao + " AND " + fonteVaat + " AND (" + catec + " LIKE '4.4.%')" << "31.12";
        QTest::newRow("Q5 VAAT infantil")
            << empenhado + " AND " + funcao + " AND " + fonteVaat + QStringLiteral(" AND %1 IN ('122','365','366','367','368')").arg(subfuncao) << "31.03";

        QTest::newRow("Q5.1 saldo do FUNDEF")
            << "(P.BALCO LIKE '89211%') AND (P.CDFUNCAO = 12) AND (P.IE <= 3) AND (P.VINGRUPO LIKE '250%' OR "
               "P.VINGRUPO LIKE '251%' OR P.VINGRUPO LIKE '252%' OR P.VINGRUPO LIKE '253%')"
            << "31.01";
        QTest::newRow("Q5.1 FUNDEF ignorado: após janeiro ou movimento")
            << "(P.BALCO LIKE '89211%') AND (P.IE > 3 OR P.DATAE > '31.01.2022')" << "31.12";
        QTest::newRow("Q5.1 rendimentos do FUNDEF")
            << q1 + "(P.BALCO like '6212%') AND (P.CODRE LIKE '1321%') AND P.VINGRUPO LIKE '253%'" << "31.03";
        const QString fundef = empenhado + " AND " + funcao + " AND P.FONGRUPO IN ('02','05') AND ";
        QTest::newRow("Q5.1 aplicação magistério") << fundef + "P.VINGRUPO LIKE '251%' AND " + catec + " LIKE '3.1.90.11%'" << "31.03";
        QTest::newRow("Q5.1 aposentadorias 251") << fundef + "P.VINGRUPO LIKE '251%' AND " + catec + " LIKE '3.1.90.01%'" << "31.03";
        QTest::newRow("Q5.1 pensões 251") << fundef + "P.VINGRUPO LIKE '251%' AND " + catec + " LIKE '3.1.90.03%'" << "31.03";
        QTest::newRow("Q5.1 inativos 251") << fundef + "P.VINGRUPO LIKE '251%' AND " + catec + " = '3.1.90.05.21'" << "31.03";
        QTest::newRow("Q5.1 aposentadorias 252") << fundef + "P.VINGRUPO LIKE '252%' AND " + catec + " LIKE '3.1.90.01%'" << "31.03";
        QTest::newRow("Q5.1 pensões 252") << fundef + "P.VINGRUPO LIKE '252%' AND " + catec + " LIKE '3.1.90.03%'" << "31.03";
        QTest::newRow("Q5.1 inativos 252") << fundef + "P.VINGRUPO LIKE '252%' AND " + catec + " = '3.1.90.91.10'" << "31.03";

        const QString proprios = QStringLiteral(" AND P.FONGRUPO IN ('01','03','04') AND ");
        QTest::newRow("Q6 G1 dotação infantil")
            << "(P.BALCO LIKE '5221%') AND " + funcao + proprios + QStringLiteral("%1 IN ('365','367','122')").arg(subfuncao) << "31.03";
        QTest::newRow("Q6 G2 execução infantil")
            << empenhado + " AND " + funcao + proprios
                   + QStringLiteral("((P.VINGRUPO IN ('200','312') AND %1 IN ('122','365')) OR (P.VINGRUPO IN "
                                    "('210','211','212','213','240','241','312') AND %1 IN ('122','365','366','367','368')))")
                         .arg(subfuncao)
            << "31.03";
        QTest::newRow("Q6 G3 dotação fundamental")
            << "(P.BALCO LIKE '5221%') AND " + funcao + proprios + QStringLiteral("%1 IN ('361','366','368')").arg(subfuncao) << "31.03";
        QTest::newRow("Q6 G4 execução fundamental")
            << empenhado + " AND " + funcao + proprios
                   + QStringLiteral("((P.VINGRUPO = '200' AND %1 IN ('361','366','367')) OR (P.VINGRUPO IN ('220','221') AND "
                                    "%1 IN ('122','361','366','367','368')) OR (P.VINGRUPO = '312' AND %1 = '361'))")
                         .arg(subfuncao)
            << "31.03";
        QTest::newRow("Q6 G4 modalidade 91 admitida") << empenhado + " AND " + catec + " LIKE '3.3.91.39.44%'" << "31.03";
        QTest::newRow("Q6 ganhos de aplicação infantil")
            << q1 + "(P.BALCO like '6212%') AND P.FONGRUPO = '01' AND P.VINGRUPO IN ('211','241') AND P.CODRE LIKE '1321%'" << "31.03";
        QTest::newRow("Q6 ganhos de aplicação fundamental")
            << q1 + "(P.BALCO like '6212%') AND P.FONGRUPO = '01' AND P.VINGRUPO = '221' AND P.CODRE LIKE '1321%'" << "31.03";

        QTest::newRow("Q7 repasses decendiais")
            << "(P.BALCO LIKE '8951102%') AND (P.IE > 3 AND P.IE < 33) AND (COALESCE(C.VINGRUPO, P.VINGRUPO) LIKE '2%') AND "
               "(P.FONGRUPO IN ('01'))"
            << "31.03";
        QTest::newRow("Q7 repasses ignorados") << "(P.BALCO LIKE '8951102%') AND (P.IE <= 3 OR P.IE >= 33)" << "31.12";

        QTest::newRow("lançamentos sem conta a acertar")
            << "(NOT P.CONTA_XML IS NULL) AND (P.CONTA IS NULL) AND COALESCE(U.INCORPORADO,'N') = 'N'" << "31.12";
        QTest::newRow("encerramento ignorado pelos quadros") << "P.IE >= 33 AND P.DATAE = '31.12.2022'" << "31.12";
    }

    void linhasDosDemonstrativos()
    {
        QFETCH(QString, condicao);
        QFETCH(QString, fim);
        fb::Conexao c;
        c.conecta(params);
        auto q = c.consulta(QStringLiteral(
                                "SELECT COUNT(*) AS N, CAST(SUM(P.CREDI) - SUM(P.DEBIT) AS NUMERIC(18,2)) AS SALDO "
                                "FROM CONDIA_TCE P LEFT JOIN DESDIS D ON D.FICHA = P.FICHA_DES "
                                "LEFT JOIN DESPES E ON E.PKEMP = P.PKEMP LEFT JOIN DESCON C ON C.CONTA = P.CONTA "
                                "LEFT JOIN TABEMPRESA U ON U.EMPRESA = P.UG WHERE (%1) AND (P.DATAE <= '%2.2022')")
                                .arg(condicao, fim));
        QVERIFY(q.proxima());
        QVERIFY2(q.inteiro(QStringLiteral("N")) > 0, "nenhum lançamento");
        QVERIFY2(q.real(QStringLiteral("SALDO")) != 0.0, "soma nula");
    }

    // Every line and column of the statements built so far has figures in the demo year.
    void linhasDosQuadros_data()
    {
        QTest::addColumn<QString>("quadro");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("coluna");
        const struct {
            const char *nome, *quadro, *fim, *filtro, *coluna;
        } linhas[] = {
            {"Q1 impostos previsão inicial", "Q1", "31.03", "SEQ = 4", "PREV_INICIAL"},
            {"Q1 dívida ativa previsão atualizada", "Q1", "31.03", "SEQ = 11", "PREV_ATUAL"},
            {"Q1 impostos arrecadados", "Q1", "31.03", "SEQ = 4", "ACUMULADO"},
            {"Q1 dívida ativa arrecadada", "Q1", "31.03", "SEQ = 11", "ACUMULADO"},
            {"Q1 juros e multas arrecadados", "Q1", "31.03", "SEQ = 21", "ACUMULADO"},
            {"Q1 transferências federais", "Q1", "31.03", "SEQ = 32", "ACUMULADO"},
            {"Q1 transferências estaduais", "Q1", "31.03", "SEQ = 41", "ACUMULADO"},
            {"Q1 B previsão inicial federal", "Q1", "31.03", "SEQ = 63", "PREV_INICIAL"},
            {"Q1 B previsão atualizada estadual", "Q1", "31.03", "SEQ = 71", "PREV_ATUAL"},
            {"Q1 B deduções federais", "Q1", "31.03", "SEQ = 63", "ACUMULADO"},
            {"Q1 B deduções estaduais", "Q1", "31.03", "SEQ = 71", "ACUMULADO"},
            {"Q2 linha 1 previsão, fontes 02 e 05", "Q2", "31.03", "SEQ = 1 AND FONGRUPO IN ('02','05')", "PREV_INICIAL"},
            {"Q2 linha 1 previsão, fonte 07", "Q2", "31.03", "SEQ = 1 AND FONGRUPO = '07'", "PREV_INICIAL"},
            {"Q2 linha 1 previsão, 17225201", "Q2", "31.03", "SEQ = 1 AND CODRE = '17225201*'", "PREV_INICIAL"},
            {"Q2 linha 1 previsão atualizada, fonte 06", "Q2", "31.12", "SEQ = 1 AND FONGRUPO = '06'", "PREV_ATUAL"},
            {"Q2 linha 1 arrecadação, fontes 02 e 05", "Q2", "31.03", "SEQ = 1 AND FONGRUPO IN ('02','05')", "ACUMULADO"},
            {"Q2 linha 1 arrecadação, fonte 07", "Q2", "31.12", "SEQ = 1 AND FONGRUPO = '07'", "ACUMULADO"},
            {"Q2 linha 1 arrecadação, 17225201", "Q2", "31.12", "SEQ = 1 AND CODRE = '17225201*'", "ACUMULADO"},
            {"Q2 linha 2 rendimentos", "Q2", "31.03", "SEQ = 2", "ACUMULADO"},
            {"Q2 linha 3 previsão FUNDEB", "Q2", "31.03", "SEQ = 3", "PREV_INICIAL"},
            {"Q2 linha 3 arrecadação FUNDEB", "Q2", "31.03", "SEQ = 3", "ACUMULADO"},
            {"Q2 linha 4 rendimentos FUNDEB", "Q2", "31.03", "SEQ = 4", "ACUMULADO"},
            {"Q2 VAAF", "Q2C", "31.03", "SEQ = 22", "ACUMULADO"},
            {"Q2 VAAT", "Q2C", "31.03", "SEQ = 23", "ACUMULADO"},
            {"Q3 dotação inicial típicas", "Q3", "31.03", "QUADRO = 1", "INICIAL"},
            {"Q3 dotação atualizada atípicas", "Q3", "31.03", "QUADRO = 2", "ATUALIZADO"},
            {"Q3 empenhado típicas", "Q3", "31.03", "QUADRO = 1", "EMPENHADO"},
            {"Q3 liquidado atípicas", "Q3", "31.03", "QUADRO = 2", "LIQUIDADO"},
            {"Q3 pago típicas", "Q3", "31.03", "QUADRO = 1", "PAGO"},
            {"Q4 caixa abertura", "Q4", "31.03", "SEQ = 1", "SALDO_ANT"},
            {"Q4 caixa movimento", "Q4", "31.03", "SEQ = 1", "ENTRADAS"},
            {"Q4 bancos abertura", "Q4", "31.03", "SEQ = 2", "SALDO_ANT"},
            {"Q4 bancos movimento", "Q4", "31.03", "SEQ = 2", "SAIDAS"},
            {"Q4 poupança abertura", "Q4", "31.03", "SEQ = 3", "SALDO_ANT"},
            {"Q4 poupança movimento", "Q4", "31.03", "SEQ = 3", "ENTRADAS"},
            {"Q4 fundos de aplicação abertura", "Q4", "31.03", "SEQ = 4", "SALDO_ANT"},
            {"Q4 fundos de aplicação movimento", "Q4", "31.03", "SEQ = 4", "ENTRADAS"},
            {"Q4 outras aplicações abertura", "Q4", "31.03", "SEQ = 5", "SALDO_ANT"},
            {"Q4 outras aplicações movimento", "Q4", "31.03", "SEQ = 5", "ENTRADAS"},
            {"Q4 DDR do exercício abertura", "Q4", "31.03", "SEQ = 6", "SALDO_ANT"},
            {"Q4 DDR do exercício movimento", "Q4", "31.03", "SEQ = 6", "ENTRADAS"},
            {"Q4 DDR de exercícios anteriores abertura", "Q4", "31.03", "SEQ = 7", "SALDO_ANT"},
            {"Q4 DDR de exercícios anteriores movimento", "Q4", "31.12", "SEQ = 7", "SAIDAS"},
            {"Q4 unidade da administração indireta", "Q4", "31.03", "ADM = 'I'", "ENTRADAS"},
        };
        for (const auto &l : linhas)
            QTest::newRow(l.nome) << QString::fromLatin1(l.quadro) << QString::fromLatin1(l.fim)
                                  << QString::fromUtf8(l.filtro) << QString::fromLatin1(l.coluna);
    }
    void linhasDosQuadros()
    {
        QFETCH(QString, quadro);
        QFETCH(QString, fim);
        QFETCH(QString, filtro);
        QFETCH(QString, coluna);
        const TabelaLinhas &t = tabela(quadro, fim);
        QVERIFY2(!t.filtra(filtro).isEmpty(), "nenhuma linha");
        QVERIFY2(t.soma(coluna, filtro) != 0.0, "soma nula");
    }

    void exercicioCompleto()
    {
        QCOMPARE(demo.lancamentos, linhas);
        QCOMPARE(inteiro(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE")), linhas);
        QCOMPARE(inteiro(QStringLiteral("SELECT MAX(ID) FROM CONDIA_TCE")), linhas);
        QCOMPARE(inteiro(QStringLiteral("SELECT COUNT(DISTINCT EXTRACT(MONTH FROM DATAE)) FROM CONDIA_TCE "
                                        "WHERE IE BETWEEN 4 AND 32")),
                 qint64(12));
        QCOMPARE(inteiro(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE EXTRACT(YEAR FROM DATAE) <> 2022")), qint64(0));
        // the journal's indexes, switched off during the load, are active again
        QCOMPARE(inteiro(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'CONDIA_TCE' "
                                        "AND RDB$INDEX_INACTIVE = 1")),
                 qint64(0));
        QCOMPARE(inteiro(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'CONDIA_TCE'")), qint64(4));
        // every journal account is at the nine-digit PCASP level
        QCOMPARE(inteiro(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE CHAR_LENGTH(BALCO) <> 9")), qint64(0));
    }

    void entidade()
    {
        fb::Conexao c;
        c.conecta(params);
        auto cli = c.consulta(QStringLiteral("SELECT CGC, CLNT1, ENDERE, MEXER, EST, CID, EMPRESA, PCASP, DB FROM CADCLI"));
        QVERIFY(cli.proxima());
        QVERIFY(cli.texto(QStringLiteral("CLNT1")).startsWith(QStringLiteral("PREFEITURA MUNICIPAL DE ")));
        QCOMPARE(cli.texto(QStringLiteral("MEXER")), QStringLiteral("2022"));
        QCOMPARE(cli.texto(QStringLiteral("PCASP")), QStringLiteral("S"));
        QCOMPARE(cli.inteiro(QStringLiteral("DB")), qint64(1));
        QCOMPARE(cli.inteiro(QStringLiteral("EMPRESA")), qint64(1));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d{3}\\.\\d{3}/\\d{4}-\\d\\d$")).match(cli.texto(QStringLiteral("CGC"))).hasMatch());
        QVERIFY(!cli.proxima());

        auto versao = c.consulta(QStringLiteral("SELECT NROSCRIPT FROM VERSAO"));
        QVERIFY(versao.proxima());
        QCOMPARE(versao.inteiro(QStringLiteral("NROSCRIPT")), qint64(15344));

        auto logo = c.consulta(QStringLiteral("SELECT LOGO, MOSTRA FROM LOGO"));
        QVERIFY(logo.proxima());
        QCOMPARE(logo.texto(QStringLiteral("MOSTRA")), QStringLiteral("S"));
        QImage imagem;
        QVERIFY(imagem.loadFromData(logo.valor(QStringLiteral("LOGO")).toByteArray(), "PNG"));
        QVERIFY(imagem.width() > 0);

        auto ug = c.consulta(QStringLiteral("SELECT EMPRESA, ADM, TRAVADIARIO, NOME_AUTORID, CPF_AUTORID, NOME_CONT, "
                                            "CARGO_CONTADOR, NOME_TESOU, NOME_ORDENA, NOME_FINAN, CPF_FINAN "
                                            "FROM TABEMPRESA ORDER BY EMPRESA"));
        QStringList adm;
        while (ug.proxima()) {
            adm << ug.texto(QStringLiteral("ADM"));
            QVERIFY(!ug.nulo(QStringLiteral("TRAVADIARIO")));
            for (const char *coluna : {"NOME_AUTORID", "CPF_AUTORID", "NOME_CONT", "CARGO_CONTADOR", "NOME_TESOU",
                                       "NOME_ORDENA", "NOME_FINAN", "CPF_FINAN"})
                QVERIFY2(!ug.texto(QString::fromLatin1(coluna)).isEmpty(), coluna);
        }
        QCOMPARE(adm, QStringList({QStringLiteral("D"), QStringLiteral("D"), QStringLiteral("I"), QStringLiteral("D")}));
        QVERIFY(inteiro(QStringLiteral("SELECT COUNT(*) FROM CONFIG_VEXA WHERE DB = 1")) > 0);
    }

    // Names come through the statements' join (CODRENUMERO = code || '0000') for every journal
    // code, and RECTAB's formatted code normalises to the journal code's digits.
    void nomesDasReceitas()
    {
        QCOMPARE(inteiro(QStringLiteral(
                     "SELECT COUNT(*) FROM (SELECT DISTINCT CODRE FROM CONDIA_TCE WHERE CODRE IS NOT NULL) J "
                     "LEFT JOIN RECTAB R ON R.CODRENUMERO = (J.CODRE||'0000') WHERE R.NOMRE IS NULL")),
                 qint64(0));
        QCOMPARE(inteiro(QStringLiteral(
                     "SELECT COUNT(*) FROM RECTAB R WHERE CAST(SUBSTRING(R.CODRE FROM 1 FOR 4)|| SUBSTRING(R.CODRE FROM 6 FOR 2)|| "
                     "SUBSTRING(R.CODRE FROM 9 FOR 2)|| SUBSTRING(R.CODRE FROM 12 FOR 2) AS VARCHAR(13)) "
                     "<> SUBSTRING(R.CODRENUMERO FROM 1 FOR 10)")),
                 qint64(0));
    }

    // The account repair pairs each DESCON row with the entries whose code and check digit match;
    // every entry without its account must find exactly one bank account that way.
    void contasAAcertar()
    {
        fb::Conexao c;
        c.conecta(params);
        qint64 casados = 0;
        for (const db::demo::ContaBancaria &conta : db::demo::contasBancarias()) {
            db::demo::Lancamento l;
            db::demo::tiraConta(l, conta);
            auto q = c.consulta(QStringLiteral("SELECT COUNT(*) AS N FROM CONDIA_TCE WHERE CONTA_XML = ? AND DVCONTA_XML = ? "
                                               "AND CONTA IS NULL"),
                                {l.contaXml, l.dvContaXml});
            QVERIFY(q.proxima());
            casados += q.inteiro(QStringLiteral("N"));
        }
        const qint64 semConta = inteiro(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE CONTA IS NULL AND CONTA_XML IS NOT NULL"));
        QVERIFY(semConta >= 3);
        QCOMPARE(casados, semConta);
        QVERIFY(inteiro(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE CONTA IS NULL AND DVCONTA_XML = ''")) > 0);
    }

    void ini()
    {
        QFile f(demo.ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString base = QFileInfo(pasta.caminho(QStringLiteral("ano"))).absoluteFilePath() + QLatin1Char('/');
        QCOMPARE(f.readAll(), QStringLiteral("[VEXA]\r\nAno=2022\r\nCaminho_Base_Dados=%1\r\nServidor=\r\nSO_Servidor=LINUX\r\n")
                                  .arg(base)
                                  .toLatin1());
        QCOMPARE(demo.banco, base + QStringLiteral("ARQ2022/VEXA2022.FDB"));
    }

    void mesmaSementeMesmoExercicio()
    {
        const QString a = checksum(params);
        const QString b = checksum(teste::parametrosTeste(gera(QStringLiteral("igual"), linhas, 1).banco));
        const QString d = checksum(teste::parametrosTeste(gera(QStringLiteral("outra"), linhas, 2).banco));
        QCOMPARE(b, a);
        QVERIFY(d != a);
    }

    void bancoExistenteNaoESubstituido()
    {
        const QFileInfo antes(demo.banco);
        QVERIFY_THROWS_EXCEPTION(Erro, gera(QStringLiteral("ano"), linhas, 7));
        QCOMPARE(QFileInfo(demo.banco).size(), antes.size());
        QCOMPARE(checksum(params).isEmpty(), false);
    }

    void poucosLancamentosRecusados()
    {
        try {
            gera(QStringLiteral("pequeno"), db::demo::minimoDeLancamentos() - 1, 1);
            QFAIL("deveria recusar");
        } catch (const Erro &e) {
            QVERIFY(e.mensagem().contains(QStringLiteral("pelo menos")));
        }
        QVERIFY(!QFile::exists(pasta.caminho(QStringLiteral("pequeno/ARQ2022/VEXA2022.FDB"))));
    }

    void linhaDeComando_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("ano não numérico") << QStringList{"--ano", "dois mil"} << "Ano inválido: \"dois mil\"";
        QTest::newRow("ano fora da faixa") << QStringList{"--ano", "22"} << "Ano inválido: 22";
        QTest::newRow("lançamentos não numéricos") << QStringList{"--lancamentos=muitos"} << "Número de lançamentos inválido";
        QTest::newRow("semente negativa") << QStringList{"--semente", "-3"} << "Semente inválida";
        QTest::newRow("opção desconhecida") << QStringList{"--linhas", "10"} << "Opção desconhecida: \"--linhas\"";
        QTest::newRow("valor ausente") << QStringList{"--pasta"} << "A opção --pasta exige um valor";
    }

    void linhaDeComando()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, mensagem);
        QProcess p;
        p.setWorkingDirectory(pasta.caminho());
        p.start(qEnvironmentVariable("ENSINO_BIN") + QStringLiteral("/ensino"), QStringList{"demo"} + argumentos);
        QVERIFY(p.waitForFinished(60000));
        QVERIFY(p.exitCode() != 0);
        QVERIFY2(QString::fromUtf8(p.readAllStandardError()).contains(mensagem), qPrintable(mensagem));
        QVERIFY(!QFile::exists(pasta.caminho(QStringLiteral("demo"))));
    }

    void linhaDeComandoCriaOExercicio()
    {
        QProcess p;
        const QString destino = pasta.caminho(QStringLiteral("cli"));
        p.start(qEnvironmentVariable("ENSINO_BIN") + QStringLiteral("/ensino"),
                {"demo", "--pasta", destino, "--ano", "2023", "--lancamentos", QString::number(db::demo::minimoDeLancamentos()),
                 "--semente", "5"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QString saida = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY(saida.contains(destino + QStringLiteral("/ARQ2023/VEXA2023.FDB")));
        QVERIFY(saida.contains(destino + QStringLiteral("/VEXA.INI")));
        QVERIFY(QFile::exists(destino + QStringLiteral("/ARQ2023/VEXA2023.FDB")));
        // every event of this seed stays within the year, and the first quarter printed
        fb::Conexao c;
        c.conecta(teste::parametrosTeste(destino + QStringLiteral("/ARQ2023/VEXA2023.FDB")));
        auto q = c.consulta(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE EXTRACT(YEAR FROM DATAE) <> 2023"));
        QVERIFY(q.proxima());
        QCOMPARE(q.valor(0).toLongLong(), qint64(0));
        QVERIFY(QFile::exists(destino + QStringLiteral("/pdf/Quadro1.pdf")));
    }
};

QTEST_MAIN(TesteDemo)
#include "tst_demo.moc"
