// The origins of the statements' amounts against the journals they were read from. Every amount of
// Quadros 1 to 4 is checked on a small journal written here for the cases that matter (deductions
// of either sign, collections matched on the first row of their code, codes the joins multiply, NULL
// amounts and codes, balances through the bank account's earmarking) and on the demo year; every
// line of Quadros 5 to 8 on the demo year; both units. Then what the origin window and `ensino
// origem` show of a few amounts of the small journal, entry by entry.
#include "db/demo/AnoDemo.h"
#include "generators/TEnsinoQ1.h"
#include "generators/TEnsinoQ2.h"
#include "generators/TEnsinoQ3.h"
#include "generators/TEnsinoQ4.h"
#include "generators/TEnsinoQ5.h"
#include "generators/TEnsinoQ51.h"
#include "generators/TEnsinoQ6.h"
#include "generators/TEnsinoQ7.h"
#include "generators/TEnsinoQ8.h"
#include "generators/TEnsinoQ9.h"
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "service/CelulaDoQuadro.h"
#include "service/ExplicacaoOrigem.h"
#include "run/Leitura.h"
#include "table/LinhaFonte.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "support/SaidaTeste.h"
#include "support/BancoTeste.h"
#include "support/ConfereOrigem.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

using namespace ensino;

namespace {

using Gerador = std::function<void(Leitura &, const ParametrosExecucao &, TabelaLinhas &)>;

// The operations of Quadros 1 to 4 and those of Quadros 5 to 8 (with the one that feeds the summary).
const std::map<QString, Gerador> &geradores1a4()
{
    static const std::map<QString, Gerador> g = {
        {QStringLiteral("Q1"), TEnsinoQ1::GeraQuadro},
        {QStringLiteral("Q2"), [](Leitura &l, const ParametrosExecucao &p, TabelaLinhas &t) { TEnsinoQ2::GeraQuadro(l, p, t, p.TIPOQ2); }},
        {QStringLiteral("Q2 complementação"), TEnsinoQ2::GeraQuadro2},
        {QStringLiteral("Q3"), [](Leitura &l, const ParametrosExecucao &p, TabelaLinhas &t) { TEnsinoQ3::GeraQuadro(l, p, t, QStringLiteral("3")); }},
        {QStringLiteral("Q3 sem exclusões"), [](Leitura &l, const ParametrosExecucao &p, TabelaLinhas &t) { TEnsinoQ3::GeraQuadro(l, p, t, QString()); }},
        {QStringLiteral("Q4"), TEnsinoQ4::GeraQuadro},
    };
    return g;
}

const std::map<QString, Gerador> &geradores5a8()
{
    static const std::map<QString, Gerador> g = {
        {QStringLiteral("Q5 A"), TEnsinoQ5::GeraQuadroA},   {QStringLiteral("Q5 B"), TEnsinoQ5::GeraQuadroB},
        {QStringLiteral("Q5 C"), TEnsinoQ5::GeraQuadroC},   {QStringLiteral("Q5 D"), TEnsinoQ5::GeraQuadroD},
        {QStringLiteral("Q5 E"), TEnsinoQ5::GeraQuadroE},   {QStringLiteral("Q5.1 A"), TEnsinoQ51::GeraQuadroA},
        {QStringLiteral("Q5.1 B"), TEnsinoQ51::GeraQuadroB}, {QStringLiteral("Q5.1 C"), TEnsinoQ51::GeraQuadroC},
        {QStringLiteral("Q6 A"), TEnsinoQ6::GeraQuadroA},   {QStringLiteral("Q6 B"), TEnsinoQ6::GeraQuadroB},
        {QStringLiteral("Q6 C"), TEnsinoQ6::GeraQuadroC},   {QStringLiteral("vinculados"), TEnsinoQ7::GeraQuadro},
        {QStringLiteral("Q7"), TEnsinoQ8::GeraQuadro},      {QStringLiteral("Q8 A"), TEnsinoQ9::GeraQuadroA},
        {QStringLiteral("Q8 B"), TEnsinoQ9::GeraQuadroB},
    };
    return g;
}

ParametrosExecucao parametros(int divisor)
{
    return {QStringLiteral("2022"), QStringLiteral("'01.01.2022'"), QStringLiteral("'31.03.2022'"), divisor};
}

} // namespace

class TesteOrigemQuadros : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao pequeno;
    fb::Conexao demo;

    fb::Conexao &conexao(const QString &diario) { return diario == QLatin1String("demo") ? demo : pequeno; }

    TabelaLinhas gera(fb::Conexao &c, const Gerador &g, int divisor)
    {
        TabelaLinhas t(QStringLiteral("tabela"));
        Leitura leitura(c);
        g(leitura, parametros(divisor), t);
        return t;
    }

    // The row of Quadro 1 of a SEQ and a code.
    static int linhaQ1(const TabelaLinhas &t, int seq, const QString &codigo)
    {
        return t.localiza({QStringLiteral("SEQ"), QStringLiteral("RECEITA")}, {seq, codigo});
    }

    void confere(const std::map<QString, Gerador> &geradores, const QString &diario, int divisor)
    {
        teste::ConfereOrigem confere(conexao(diario));
        for (const auto &[nome, g] : geradores) {
            TabelaLinhas t;
            TESTE_SEM_ERRO(t = gera(conexao(diario), g, divisor));
            QVERIFY2(t.linhas() > 0, qPrintable(nome));
            TESTE_SEM_ERRO(confere.tabela(t));
        }
        QVERIFY2(confere.falhas().isEmpty(), qPrintable(confere.falhas().mid(0, 5).join(QLatin1Char('\n'))));
        QVERIFY(confere.grupos() > 0);
        qInfo("%s, R$ %d: %d células, %d grupos do diário lidos de novo, %d valores sem lançamentos", qPrintable(diario),
              divisor, confere.celulas(), confere.grupos(), confere.vazias());
    }

private Q_SLOTS:
    void initTestCase()
    {
        pequeno.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("pequeno.fdb"))));
        for (const char *sql : {
                 // two rows under the same number: the join counts the entries of that code twice
                 "INSERT INTO RECTAB (CODRE, CODRENUMERO, NOMRE) VALUES ('1711.51.00.00', '1711510000', 'FPM')",
                 "INSERT INTO RECTAB (CODRE, CODRENUMERO, NOMRE) VALUES ('1711.51.00.01', '1711510000', 'FPM')",
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME, ADM) VALUES (1, 'PREFEITURA MUNICIPAL', 'D')",
                 "INSERT INTO FONGRUPO VALUES ('02', 'TRANSFERÊNCIAS')",
                 "INSERT INTO FONGRUPO VALUES ('05', 'FUNDEB')",
                 "INSERT INTO VINCODIGO VALUES ('261', '001', 'FUNDEB 70%')",
                 "INSERT INTO VINCODIGO VALUES ('220', '001', 'ENSINO')",
                 "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.1.90.11.01', 'VENCIMENTOS')",
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (7, '12', '361', '3.3.90.30.01', 90)",
                 "INSERT INTO DESCON (CONTA, VINGRUPO, VINCODIGO, BANCO, AGENCIA, RECUR) VALUES "
                 "('2001', '220', '001', '001', '1234-5', 'BANCO ENSINO')",
             })
            pequeno.executa(QString::fromUtf8(sql));
        teste::DiarioTeste(pequeno)
            // Quadro 1: IRRF forecast and collected, with a refund; FPM on the doubled code, with a
            // deduction entered as a credit; a code collected without a forecast
            .lanca("2022-01-02", 1, "521110000", "1000.00", "0", {{"CODRE", "1113031101"}, {"HISTORICO", "Previsão IRRF"}})
            .lanca("2022-02-10", 10, "621200000", "0", "800.50", {{"CODRE", "1113031101"}, {"HISTORICO", "Arrecadação IRRF"}})
            .lanca("2022-03-10", 10, "621200000", "0", "99.99", {{"CODRE", "1113031101"}, {"HISTORICO", "=1+1"}})
            .lanca("2022-03-11", 10, "621320000", "10.25", "0", {{"CODRE", "1113031101"}, {"HISTORICO", "Restituição"}})
            .lanca("2022-03-10", 10, "621200000", "0", "2500.00", {{"CODRE", "171151"}})
            .lanca("2022-03-12", 10, "621390000", "0", "12.00", {{"CODRE", "171151"}})
            .lanca("2022-02-01", 10, "621200000", "0", "300.00", {{"CODRE", "1112500101"}})
            // Quadro 2: one FUNDEB code forecast under two categories; its collection lands on the
            // first row of the code; a deduction without a row of its own
            .lanca("2022-01-02", 1, "521110000", "700.00", "0",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "001"}, {"CDCATEC", "1.7.5.1"}})
            .lanca("2022-01-02", 1, "521110000", "300.00", "0",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "001"}, {"CDCATEC", "1.7.5.2"}})
            .lanca("2022-02-15", 10, "621200000", "0", "650.00",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "001"}, {"CDCATEC", "1.7.5.1"}})
            .lanca("2022-02-16", 10, "621320000", "5.00", "0",
                   {{"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"}, {"VINCODIGO", "001"}, {"CDCATEC", "1.7.5.9"}})
            // Quadro 3: one expense classified on the entry, one through its budget line
            .lanca("2022-01-03", 1, "522110100", "5000.00", "0",
                   {{"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"CDCATEC", "3.1.90.11.01"}, {"FONGRUPO", "05"}, {"VINGRUPO", "261"}, {"VINCODIGO", "001"}})
            .lanca("2022-02-20", 10, "622130100", "0", "1200.00",
                   {{"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"CDCATEC", "3.1.90.11.01"}, {"FONGRUPO", "05"}, {"VINGRUPO", "261"}, {"VINCODIGO", "001"}, {"PKEMP", 44}})
            .lanca("2022-02-21", 10, "622130100", "0", "345.67",
                   {{"FICHA_DES", 7}, {"FONGRUPO", "05"}, {"VINGRUPO", "261"}, {"VINCODIGO", "001"}})
            // Quadro 4: a bank account earmarked through the chart of accounts
            .lanca("2022-01-01", 1, "111110200", "1000.00", "0", {{"UG", 1}, {"CONTA", "2001"}})
            .lanca("2022-02-05", 10, "111110200", "250.00", "0", {{"UG", 1}, {"CONTA", "2001"}})
            .lanca("2022-03-05", 10, "111110200", "0", "75.50", {{"UG", 1}, {"CONTA", "2001"}});
        // An amount the journal left NULL counts 0, in the statement and in the entries.
        pequeno.executa(QStringLiteral("INSERT INTO CONDIA_TCE (ID, DATAE, IE, BALCO, DEBIT, CREDI, CODRE) VALUES "
                                       "(900, '2022-03-20', 10, '621200000', NULL, NULL, '1113031101')"));

        db::demo::OpcoesDemo o;
        o.pasta = pasta.caminho(QStringLiteral("demo"));
        o.lancamentos = 20000;
        TESTE_SEM_ERRO(demo.conecta(teste::parametrosTeste(db::demo::criaAnoDemo(o).banco)));
    }

    // Every amount of Quadros 1 to 4.
    void quadros1a4_data()
    {
        QTest::addColumn<QString>("diario");
        QTest::addColumn<int>("divisor");
        for (const char *diario : {"pequeno", "demo"})
            for (int divisor : {1, 1000})
                QTest::addRow("%s, R$ %d", diario, divisor) << QString::fromLatin1(diario) << divisor;
    }

    void quadros1a4()
    {
        QFETCH(QString, diario);
        QFETCH(int, divisor);
        confere(geradores1a4(), diario, divisor);
    }

    // Every line of Quadros 5 to 8 (and of the earmarked resources of the summary).
    void quadros5a8_data()
    {
        QTest::addColumn<int>("divisor");
        QTest::newRow("R$ 1") << 1;
        QTest::newRow("R$ 1000") << 1000;
    }

    void quadros5a8()
    {
        QFETCH(int, divisor);
        confere(geradores5a8(), QStringLiteral("demo"), divisor);
    }

    // The IRRF collection: its entries (the NULL one as 0,00) with the collection's total, the
    // refund as a part of its own, the amount after the unit.
    void lancamentosDeUmaReceita()
    {
        const TabelaLinhas t = gera(pequeno, TEnsinoQ1::GeraQuadro, 1000);
        const int r = linhaQ1(t, 4, QStringLiteral("1113031101"));
        QVERIFY(r >= 0);
        std::unique_ptr<ExplicacaoOrigem> e;
        TESTE_SEM_ERRO(e = std::make_unique<ExplicacaoOrigem>(pequeno, t.quantia(r, QStringLiteral("ACUMULADO"))));
        QVERIFY(e->porLancamentos());
        QCOMPARE(e->valor(), 0.89); // 0.90049 -> 0.90, less the refund 0.01025 -> 0.01
        QCOMPARE(e->valorDosLancamentos(), 0.89);
        QVERIFY(e->aviso().isEmpty());
        QCOMPARE(e->partes().size(), 2);
        QCOMPARE(e->partes()[0].lido.total, qint64(90049));
        QCOMPARE(e->partes()[1].lido.total, qint64(-1025));
        QCOMPARE(e->cabecalho().first(), QStringLiteral("Parte"));
        const QVector<QStringList> linhas = e->linhas();
        QCOMPARE(linhas.size(), 4);
        QCOMPARE(linhas[0], (QStringList{QStringLiteral("1"), QStringLiteral("10/02/2022"), QStringLiteral("2"),
                                         QStringLiteral("621200000"), QStringLiteral("1113031101"), QString(), QString(),
                                         QString(), QStringLiteral("Arrecadação IRRF"), QStringLiteral("0,00"),
                                         QStringLiteral("800,50")}));
        QCOMPARE(linhas[2][2], QStringLiteral("900"));
        QCOMPARE(linhas[2].mid(9), (QStringList{QStringLiteral("0,00"), QStringLiteral("0,00")}));
        QCOMPARE(linhas[3][0], QStringLiteral("2"));
        QCOMPARE(linhas[3][9], QStringLiteral("10,25"));
        const QStringList totais = e->totais();
        QVERIFY2(totais[0].contains(QStringLiteral("3 lançamento(s), total 900,49")), qPrintable(totais[0]));
        QVERIFY2(totais[1].contains(QStringLiteral("contas 62132%, 62139%")), qPrintable(totais[1]));
        QVERIFY2(totais[1].endsWith(QStringLiteral("1 lançamento(s), total -10,25")), qPrintable(totais[1]));
        QCOMPARE(totais[2], QStringLiteral("Valor no quadro: 0,89"));

        // The spreadsheet: ";" between cells, decimal comma, a history that looks like a formula kept
        // as text, the parts numbered.
        const QString csv = pasta.caminho(QStringLiteral("irrf.csv"));
        TESTE_SEM_ERRO(teste::gravaSaida(csv, TipoSaida::PlanilhaCsv, [&](AlvoSaida &alvo) { e->gravaCsv(alvo); }));
        const QByteArray gravado = teste::conteudo(csv);
        QVERIFY(gravado.startsWith("\xEF\xBB\xBF"));
        const QStringList arquivo = QString::fromUtf8(gravado.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(arquivo[0], QStringLiteral("PARTE;DATA;LANCAMENTO;CONTA;CLASSIFICACAO;FONTE;VINCULO;EMPENHO;HISTORICO;"
                                            "DEBITO;CREDITO"));
        QCOMPARE(arquivo[2], QStringLiteral("1;10/03/2022;3;621200000;1113031101;;;;'=1+1;0,00;99,99"));
        QCOMPARE(arquivo[4], QStringLiteral("2;11/03/2022;4;621320000;1113031101;;;;Restituição;10,25;0,00"));
    }

    // A line the joins count twice shows each entry twice, as the statement summed it.
    void lancamentosContadosComoAConsulta()
    {
        const TabelaLinhas t = gera(pequeno, TEnsinoQ1::GeraQuadro, 1);
        const int r = linhaQ1(t, 32, QStringLiteral("171151"));
        QCOMPARE(t.real(r, QStringLiteral("ACUMULADO")), 4976.0); // (2500 - 12) twice
        ExplicacaoOrigem e(pequeno, t.quantia(r, QStringLiteral("ACUMULADO")));
        QCOMPARE(e.partes()[0].lido.lancamentos.size(), std::size_t(2));
        QCOMPARE(e.partes()[0].lido.total, qint64(500000));
        QCOMPARE(e.valorDosLancamentos(), 4976.0);
    }

    // A computed amount: the lines it was computed from, each opened in turn down to the entries.
    void calculoAbertoAteOsLancamentos()
    {
        const TabelaLinhas t = gera(pequeno, TEnsinoQ1::GeraQuadro, 1);
        const int total = linhaQ1(t, 3, QString());
        ExplicacaoOrigem e(pequeno, t.quantia(total, QStringLiteral("ACUMULADO")));
        QVERIFY(!e.porLancamentos());
        QCOMPARE(e.valor(), t.real(total, QStringLiteral("ACUMULADO")));
        QCOMPARE(e.cabecalho(), (QStringList{QStringLiteral("Nº"), QStringLiteral("Cálculo"), QStringLiteral("Valor")}));
        // rounding of the sum of the SEQ 4 rows: one numbered line per code
        QStringList abertas;
        double soma = 0;
        for (const LinhaCalculo &l : e.calculo())
            if (l.numero > 0) {
                abertas << l.no->linha()->valor(QStringLiteral("RECEITA")).toString();
                soma += l.valor;
            }
        QCOMPARE(abertas, (QStringList{QStringLiteral("1113031101"), QStringLiteral("1112500101")}));
        QCOMPARE(soma, e.valor());
        ExplicacaoOrigem linha(pequeno, e.abre(1));
        QVERIFY(linha.porLancamentos());
        QCOMPARE(linha.valor(), 890.24);
        QVERIFY(!e.abre(3));
    }

    // Amounts that no entry reached: a one-sum query over no entries, and a cell no query wrote.
    void semLancamentos()
    {
        const TabelaLinhas fundef = gera(pequeno, TEnsinoQ51::GeraQuadroA, 1);
        ExplicacaoOrigem saldo(pequeno, fundef.quantia(0, QStringLiteral("VALOR")));
        QVERIFY(saldo.porLancamentos());
        QCOMPARE(saldo.partes().size(), 1);
        QVERIFY(saldo.linhas().isEmpty());
        QCOMPARE(saldo.totais().first(),
                 QStringLiteral("0 lançamento(s), total 0,00 (antes da divisão pela unidade e do arredondamento)"));

        const TabelaLinhas q1 = gera(pequeno, TEnsinoQ1::GeraQuadro, 1);
        ExplicacaoOrigem semPrevisao(pequeno, q1.quantia(linhaQ1(q1, 4, QStringLiteral("1112500101")),
                                                         QStringLiteral("PREV_INICIAL")));
        QVERIFY(semPrevisao.porLancamentos());
        QVERIFY(semPrevisao.linhas().isEmpty());
        QCOMPARE(semPrevisao.valor(), 0.0);
        QCOMPARE(semPrevisao.totais().first(), QStringLiteral("0 lançamento(s), total 0,00"));
    }

    // A changed journal is said, not hidden: the entries read again give another amount.
    void diarioMudado()
    {
        const TabelaLinhas t = gera(pequeno, TEnsinoQ1::GeraQuadro, 1);
        const OrigemPtr irrf = t.quantia(linhaQ1(t, 4, QStringLiteral("1113031101")), QStringLiteral("ACUMULADO"));
        pequeno.executa(QStringLiteral("UPDATE CONDIA_TCE SET CREDI = 100.99 WHERE ID = 3"));
        ExplicacaoOrigem e(pequeno, irrf);
        pequeno.executa(QStringLiteral("UPDATE CONDIA_TCE SET CREDI = 99.99 WHERE ID = 3"));
        QCOMPARE(e.valorDosLancamentos(), 891.24);
        QVERIFY2(e.aviso().contains(QStringLiteral("891,24")) && e.aviso().contains(QStringLiteral("890,24")),
                 qPrintable(e.aviso()));
    }

    // Cells named as the CSV files name them.
    void celulaPelaChave_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("erro"); // empty: found
        QTest::newRow("código") << "SEQ=4;RECEITA=1113031101" << "ACUMULADO" << "";
        QTest::newRow("tabela e brancos") << " tabela: SEQ = 4 ; RECEITA = 1113031101 " << "PREV_ATUAL" << "";
        QTest::newRow("várias") << "SEQ=4" << "ACUMULADO" << "2 linhas têm SEQ=4";
        QTest::newRow("nenhuma") << "SEQ=4;RECEITA=999" << "ACUMULADO" << "Nenhuma linha";
        QTest::newRow("sem coluna") << "SEQ=4;RECEITA=1113031101" << "SALDO" << "Nenhuma linha";
        QTest::newRow("outra tabela") << "cdsQ2:SEQ=4" << "ACUMULADO" << "não tem a tabela";
        QTest::newRow("malformada") << "SEQ4" << "ACUMULADO" << "Chave de linha inválida";
    }

    void celulaPelaChave()
    {
        QFETCH(QString, chave);
        QFETCH(QString, coluna);
        QFETCH(QString, erro);
        TabelaLinhas t = gera(pequeno, TEnsinoQ1::GeraQuadro, 1);
        try {
            const CelulaDoQuadro c = localizaCelula({&t}, chave, coluna);
            QVERIFY2(erro.isEmpty(), "a chave deveria ter sido recusada");
            QCOMPARE(c.linha, linhaQ1(t, 4, QStringLiteral("1113031101")));
            QCOMPARE(c.campo, coluna);
        } catch (const Erro &e) {
            QVERIFY2(!erro.isEmpty() && e.mensagem().contains(erro), qPrintable(e.mensagem()));
        }
    }

    // A key that fits several rows is refused with a key that fits one of them: its code fields,
    // and the title when two lines of Quadro 7 share their SEQ.
    void chaveSugerida_data()
    {
        QTest::addColumn<QString>("gerador");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<bool>("comTitulo");
        QTest::newRow("códigos") << "Q1" << "SEQ=4" << "ACUMULADO" << false;
        QTest::newRow("mesmo SEQ") << "Q7" << "SEQ=3" << "VALOR" << true;
    }

    void chaveSugerida()
    {
        QFETCH(QString, gerador);
        QFETCH(QString, chave);
        QFETCH(QString, coluna);
        QFETCH(bool, comTitulo);
        TabelaLinhas t = gera(pequeno, gerador == QLatin1String("Q1") ? Gerador(TEnsinoQ1::GeraQuadro) : geradores5a8().at(gerador), 1);
        QString sugestao;
        try {
            localizaCelula({&t}, chave, coluna);
            QFAIL("a chave deveria ser ambígua");
        } catch (const Erro &e) {
            const QRegularExpression exemplo(QStringLiteral("por exemplo (.*)\\.$"));
            const QRegularExpressionMatch m = exemplo.match(e.mensagem());
            QVERIFY2(m.hasMatch(), qPrintable(e.mensagem()));
            sugestao = m.captured(1);
        }
        QCOMPARE(sugestao.contains(QStringLiteral("TITULO=")), comTitulo);
        CelulaDoQuadro c;
        TESTE_SEM_ERRO(c = localizaCelula({&t}, sugestao, coluna));
        QCOMPARE(t.texto(c.linha, QStringLiteral("SEQ")), chave.mid(4));
    }
};

QTEST_GUILESS_MAIN(TesteOrigemQuadros)
#include "tst_origemquadros.moc"
