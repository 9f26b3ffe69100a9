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
#include "support/MontagemTeste.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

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

    // The library fails while it writes (the disk fills up under it): the message names the file and
    // the cause in Portuguese, none of the library's own lines (in English) reaches the error
    // output, the file from before keeps its bytes and nothing is left beside it.
    void gravacaoQueFalha()
    {
        const QString pasta = m_pasta.caminho(QStringLiteral("cheia/"));
        if (!montaTmpfs(pasta, 512))
            QSKIP("um tmpfs pequeno precisa de root");
        const QString anterior = pasta + QStringLiteral("anterior.xlsx");
        const QByteArray bytes = QByteArray("PK\x03\x04", 4) + "xl/workbook.xml conteúdo anterior";
        QVERIFY(grava(anterior, bytes));
        QVERIFY(enche(pasta));
        LayoutTeste layout(QVector<LinhaTeste>(2000, linhasPadrao().first()));
        LivroPlanilha livro;
        livro.acrescenta(QStringLiteral("Q"), layout.relatorio.prepara());

        int tubo[2];
        QVERIFY(::pipe2(tubo, O_CLOEXEC | O_NONBLOCK) == 0);
        std::fflush(stderr);
        const int salva = ::dup(STDERR_FILENO);
        ::dup2(tubo[1], STDERR_FILENO);
        QString mensagem;
        try {
            gravaSaida(anterior, TipoSaida::Planilha, [&](AlvoSaida &alvo) { livro.grava(alvo); });
        } catch (const Erro &e) {
            mensagem = e.mensagem();
        }
        std::fflush(stderr);
        ::dup2(salva, STDERR_FILENO);
        ::close(salva);
        ::close(tubo[1]);
        char lido[4096];
        const ssize_t n = ::read(tubo[0], lido, sizeof lido);
        ::close(tubo[0]);
        const QByteArray saidaDeErro = n > 0 ? QByteArray(lido, n) : QByteArray();

        QCOMPARE(mensagem, QStringLiteral("Não foi possível gravar o arquivo \"%1\": disco cheio.").arg(anterior));
        QVERIFY2(saidaDeErro.isEmpty(), saidaDeErro.constData());
        QCOMPARE(conteudo(anterior), bytes);
        QCOMPARE(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("anterior.xlsx"), QStringLiteral("enchimento")}));
    }

    void cleanupTestCase() { desmontaTudo(); }
};

QTEST_MAIN(TstLivroPlanilha)
#include "tst_livroplanilha.moc"
