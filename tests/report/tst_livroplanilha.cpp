// The workbook of report sheets written with libxlsxwriter and read back from its XML parts: numbers
// as numbers in their format (also when the process's locale writes decimals with a comma), texts as
// printed, the heading rows frozen, A4 in the report's orientation, sheet names made valid and unique,
// and a write that fails leaves the file from before.
#include "report/LayoutTeste.h"

#include "base/Erro.h"
#include "report/LivroPlanilha.h"
#include "support/SaidaTeste.h"
#include "support/LivroLido.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <clocale>

using namespace ensino;
using namespace ensino::teste;

class TstLivroPlanilha : public QObject {
    Q_OBJECT
    PastaTeste m_pasta;

private Q_SLOTS:
    void initTestCase()
    {
        // The numbers of the parts must not follow the locale: run under the one that writes "1234,56".
        QVERIFY(std::setlocale(LC_NUMERIC, "pt_BR.UTF-8"));
        QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));
    }

    void folhasDoRelatorio()
    {
        LayoutTeste retrato;
        LayoutTeste paisagem;
        paisagem.relatorio.definePagina(Relatorio::Orientacao::Paisagem);
        LivroPlanilha livro;
        livro.acrescenta(QStringLiteral("QUADRO 1"), retrato.relatorio.prepara());
        livro.acrescenta(QStringLiteral("QUADRO 1"), paisagem.relatorio.prepara());
        const QString arquivo = m_pasta.caminho(QStringLiteral("livro.xlsx"));
        TESTE_SEM_ERRO(teste::gravaSaida(arquivo, TipoSaida::Planilha, [&](AlvoSaida &alvo) { livro.grava(alvo); }));

        const LivroLido lido(arquivo);
        QVERIFY2(lido.erro().isEmpty(), qPrintable(lido.erro()));
        QCOMPARE(lido.nomes(), (QStringList{QStringLiteral("QUADRO 1"), QStringLiteral("QUADRO 1 (2)")}));
        const FolhaLida &folha = lido.folhas().first();
        QCOMPARE(folha.linha(0), QStringList{QStringLiteral("Relatório de teste")});
        QCOMPARE(folha.linha(3), (QStringList{QStringLiteral("Seção A"), QStringLiteral("16834.81")}));
        QCOMPARE(folha.linha(6), (QStringList{QStringLiteral("Linha 02"), QStringLiteral("-1234.56")}));
        const CelulaLida &valor = folha.celulas.value({6, 2});
        QCOMPARE(valor.numero.value_or(0), -1234.56);
        QCOMPARE(valor.formato, QStringLiteral("#,##0.00"));
        QVERIFY(valor.negrito);
        QVERIFY(!folha.celulas.value({5, 2}).negrito);
        QCOMPARE(folha.celulas.value({0, 0}).alinhamento, QStringLiteral("centerContinuous"));
        QCOMPARE(folha.numeros().size(), 22);
        QCOMPARE(folha.linhasFixas, 3);
        QCOMPARE(folha.papel, 9);
        QCOMPARE(folha.orientacao, QStringLiteral("portrait"));
        QCOMPARE(lido.folhas()[1].orientacao, QStringLiteral("landscape"));
        for (double largura : folha.larguras)
            QVERIFY(largura >= 4);
        QVERIFY(folha.larguras.value(1) >= QStringLiteral("Linha 01").size());
    }

    void nomesDeFolha_data()
    {
        QTest::addColumn<QStringList>("pedidos");
        QTest::addColumn<QStringList>("nomes");
        QTest::newRow("caracteres proibidos") << QStringList{QStringLiteral("QUADRO 5/1: [A]*?\\")}
                                              << QStringList{QStringLiteral("QUADRO 5-1- -A----")};
        QTest::newRow("longo demais") << QStringList{QStringLiteral("QUADRO 8 - RESUMO DA APLICAÇÃO EM EDUCAÇÃO")}
                                      << QStringList{QStringLiteral("QUADRO 8 - RESUMO DA APLICAÇÃO")};
        QTest::newRow("repetidos, maiúsculas ou não")
            << QStringList{QStringLiteral("Quadro"), QStringLiteral("QUADRO"), QStringLiteral("quadro")}
            << QStringList{QStringLiteral("Quadro"), QStringLiteral("QUADRO (2)"), QStringLiteral("quadro (3)")};
        QTest::newRow("apóstrofos nas pontas") << QStringList{QStringLiteral("'Q'")} << QStringList{QStringLiteral("Q")};
    }
    void nomesDeFolha()
    {
        QFETCH(QStringList, pedidos);
        QFETCH(QStringList, nomes);
        LayoutTeste layout(QVector<LinhaTeste>{});
        const RelatorioPreparado preparado = layout.relatorio.prepara();
        LivroPlanilha livro;
        for (const QString &p : pedidos)
            livro.acrescenta(p, preparado);
        QCOMPARE(livro.nomes(), nomes);
        const QString arquivo = m_pasta.caminho(QStringLiteral("nomes.xlsx"));
        TESTE_SEM_ERRO(teste::gravaSaida(arquivo, TipoSaida::Planilha, [&](AlvoSaida &alvo) { livro.grava(alvo); }));
        QCOMPARE(LivroLido(arquivo).nomes(), nomes);
    }

    // A folder that is a file: the write fails naming the target, which keeps what it had, and
    // leaves no temporary file.
    void gravacaoQueFalha()
    {
        const QString pasta = m_pasta.caminho(QStringLiteral("falha/"));
        QVERIFY(QDir().mkpath(pasta));
        const QString anterior = pasta + QStringLiteral("anterior.xlsx");
        QFile f(anterior);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("conteúdo anterior") > 0);
        f.close();
        QVERIFY(QFile::setPermissions(pasta, QFile::ReadOwner | QFile::ExeOwner));
        LayoutTeste layout;
        LivroPlanilha livro;
        livro.acrescenta(QStringLiteral("Q"), layout.relatorio.prepara());
        const bool root = ::geteuid() == 0;
        try {
            livro.grava(root ? anterior + QStringLiteral("/sub.xlsx") : anterior);
            QFAIL("a gravação deveria falhar");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().startsWith(QStringLiteral("Não foi possível gravar o arquivo \"") + anterior), qPrintable(e.mensagem()));
        }
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("conteúdo anterior"));
        QCOMPARE(QDir(pasta).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("anterior.xlsx")});
    }
};

QTEST_MAIN(TstLivroPlanilha)
#include "tst_livroplanilha.moc"
