// Revenue names of the Quadro 1 and Quadro 2 lines, before and after the Quadro 1 run rewrites
// RECTAB.CODRENUMERO: every code the revenue table holds prints with its name.
#include "generators/TEnsinoQ1.h"
#include "generators/TEnsinoQ2.h"
#include "firebird/FbConexao.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "run/VerificaDiario.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>
#include <array>

using namespace ensino;

namespace {

// CODRE, CODRENUMERO as the suite left it (empty: NULL), NOMRE.
const std::array<std::array<const char *, 3>, 5> kReceitas = {{
    {"1113.03.11.00", "111303110000", "IPTU"},
    {"1113.03.11.01", "", "IPTU - Principal"},
    {"1711.51.00.00", "", "Cota-Parte do FPM"},
    {"1714.50.01.00", "", "Transferência do Salário-Educação"},
    {"2412.50.00.00", "2412500000", "Transferências do FNDE"},
}};

const QString kSemLinha = QStringLiteral("<sem linha>");

} // namespace

class TesteNomesReceita : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;

    // CODRENUMERO back to what the suite left.
    void restauraRectab()
    {
        for (const auto &[codre, numero, nome] : kReceitas)
            conexao.executa(QStringLiteral("UPDATE RECTAB SET CODRENUMERO = ? WHERE CODRE = ?"),
                            {*numero ? QVariant(QString::fromLatin1(numero)) : QVariant(), QString::fromLatin1(codre)});
    }

    // The name printed on the code's line: after "code - " in Quadro 1's TITULO, NOMRE in Quadro 2.
    QString nomeNaLinha(int quadro, const QString &codigo)
    {
        const ParametrosExecucao p{QStringLiteral("2022"), QStringLiteral("'01.01.2022'"), QStringLiteral("'31.03.2022'"), 1};
        TabelaLinhas t;
        Leitura leitura(conexao);
        if (quadro == 1)
            TEnsinoQ1::GeraQuadro(leitura, p, t);
        else
            TEnsinoQ2::GeraQuadro(leitura, p, t, QStringLiteral("O"));
        const QString campoCodigo = quadro == 1 ? QStringLiteral("RECEITA") : QStringLiteral("CODRE");
        for (int r = 0; r < t.linhas(); ++r) {
            if (t.texto(r, campoCodigo) != codigo)
                continue;
            if (quadro == 2)
                return t.texto(r, QStringLiteral("NOMRE"));
            const QString prefixo = QString(11, QLatin1Char(' ')) + codigo + QStringLiteral(" - ");
            const QString titulo = t.texto(r, QStringLiteral("TITULO"));
            return titulo.startsWith(prefixo) ? titulo.mid(prefixo.size()) : QStringLiteral("<título %1>").arg(titulo);
        }
        return kSemLinha;
    }

private Q_SLOTS:
    void initTestCase()
    {
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("nomes.fdb"))));
        for (const auto &[codre, numero, nome] : kReceitas)
            conexao.executa(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES (?, ?)"),
                            {QString::fromLatin1(codre), QString::fromUtf8(nome)});
        teste::DiarioTeste d(conexao);
        // Quadro 1: taxes (eight and ten digits, one code RECTAB lacks) and a federal transfer (six digits)
        for (const char *codigo : {"11130311", "1113031101", "11125001", "171151"})
            d.lanca("2022-03-10", 10, "621200000", "0", "100.00", {{"CODRE", codigo}});
        // Quadro 2, line 1: earmarked transfers (eight and six digits, one code RECTAB lacks)
        for (const char *codigo : {"17145001", "241250", "17225201"})
            d.lanca("2022-03-10", 10, "621200000", "0", "100.00",
                    {{"CODRE", codigo}, {"FONGRUPO", "05"}, {"VINGRUPO", "201"}, {"VINCODIGO", "000"}});
    }

    void nomeDaReceita_data()
    {
        QTest::addColumn<int>("quadro");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("Q1 oito dígitos, CODRENUMERO da junção") << 1 << "11130311" << "IPTU";
        QTest::newRow("Q1 dez dígitos, CODRENUMERO nulo") << 1 << "1113031101" << "IPTU - Principal";
        QTest::newRow("Q1 seis dígitos, CODRENUMERO nulo") << 1 << "171151" << "Cota-Parte do FPM";
        QTest::newRow("Q1 código fora da RECTAB") << 1 << "11125001" << "";
        QTest::newRow("Q2 oito dígitos, CODRENUMERO nulo") << 2 << "17145001" << "Transferência do Salário-Educação";
        QTest::newRow("Q2 seis dígitos, CODRENUMERO da junção") << 2 << "241250" << "Transferências do FNDE";
        QTest::newRow("Q2 código fora da RECTAB") << 2 << "17225201" << "";
    }

    // The same name before the Quadro 1 run normalises RECTAB and after it.
    void nomeDaReceita()
    {
        QFETCH(int, quadro);
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        restauraRectab();
        QCOMPARE(nomeNaLinha(quadro, codigo), nome);
        normalizaRectab(conexao);
        QCOMPARE(nomeNaLinha(quadro, codigo), nome);
    }
};

QTEST_GUILESS_MAIN(TesteNomesReceita)
#include "tst_nomesreceita.moc"
