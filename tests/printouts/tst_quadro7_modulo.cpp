// The ten-day transfer estimate's report module (listed as Quadro 7): a portrait page with the four
// lines in the order computed, read back from the PDF.
#include "firebird/FbConexao.h"
#include "printouts/TdmQuadroEnsino8_2021.h"
#include "support/ModuloTeste.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QRegularExpression>
#include <QtTest>

using namespace ensino;

class TesteModuloQuadro7 : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;

private Q_SLOTS:
    // Each row pairs a unit index with the amounts expected in that unit and the unit's label. The
    // amounts are regex fragments, so the thousands dot is escaped. With unit 1, the 8000.00
    // revenue divided by 1000 prints as 8,00 and the 2000.00 transfer as 2,00.
    void imprimeEmPdf_data()
    {
        QTest::addColumn<int>("unidade");
        QTest::addColumn<QString>("receita");
        QTest::addColumn<QString>("repasses");
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("R$ 1") << 0 << "8\\.000,00" << "2\\.000,00" << "R$ 1";
        QTest::newRow("R$ 1000") << 1 << "8,00" << "2,00" << "R$ 1000";
    }
    void imprimeEmPdf()
    {
        QFETCH(int, unidade);
        QFETCH(QString, receita);
        QFETCH(QString, repasses);
        QFETCH(QString, rotulo);
        // Each row gets its own database file, so the rows never see each other's entries.
        const QString banco = pasta.caminho(QStringLiteral("q7m%1.fdb").arg(unidade));
        {
            // This connection lives only inside the block, so it is gone before the module opens
            // the same file.
            fb::Conexao c;
            c.conecta(teste::criaBancoTeste(banco));
            teste::cadastraEntidade(c);
            // There are two March entries: a revenue of 8000.00 with its revenue code, and a
            // transfer of 2000.00 with its group fields. 2000 / 8000 gives the 25,00 % that the
            // pattern below expects.
            teste::DiarioTeste(c)
                .lanca("2022-03-01", 10, "621200000", "0", "8000.00", {{"CODRE", "1113031101"}})
                .lanca("2022-03-10", 10, "895110201", "2000.00", "0", {{"FONGRUPO", "01"}, {"VINGRUPO", "200"}});
        }
        teste::ModuloTeste<TdmQuadroEnsino8_2021> modulo(banco);
        const QString pdf = pasta.caminho(QStringLiteral("q7-%1.pdf").arg(unidade));
        teste::SaidaPdfTeste saida(pdf);
        modulo.defineSaida(&saida);
        // This picks the unit the amounts print in; the rows use 0 and 1.
        modulo.grUnidIndex = unidade;
        modulo.imprime(QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1), QDate(2022, 3, 31),
                       true);
        // The four lines and the footer must fit on a single page.
        QCOMPARE(saida.paginas, 1);
        const QString texto = teste::textoDoPdf(pdf);
        // the four lines, in the order computed
        const QRegularExpression linhas(QStringLiteral("Valor da Receita Arrecadada\\s+") + receita
                                        + QStringLiteral("\\s+VALOR DOS REPASSES\\s+") + repasses
                                        + QStringLiteral("\\s+PERCENTUAL DE REPASSE\\s+25,00 %\\s+"
                                                         "REPASSE ATENDEU O ÍNDICE DE 25%"));
        // On a mismatch, the whole extracted text is shown.
        QVERIFY2(linhas.match(texto).hasMatch(), qPrintable(texto));
        // The label must end its line, so "R$ 1" cannot match the start of "R$ 1000".
        QVERIFY(texto.contains(rotulo + QLatin1Char('\n')));
        QVERIFY(texto.contains(QStringLiteral("Anexo VIII")));
        // the footer on one line, with its layout note (the run service closes it with the version)
        QVERIFY(texto.contains(QStringLiteral(
            "Cálculo Estimado do Repasse Decendial no Trimestre - (Layout de acordo com Quadro 8 - CORVEX")));
        QVERIFY(texto.contains(QStringLiteral("Página 1 de 1")));
    }
};

QTEST_MAIN(TesteModuloQuadro7)
#include "tst_quadro7_modulo.moc"
