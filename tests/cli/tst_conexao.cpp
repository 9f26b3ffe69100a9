// What "ensino quadro" says when the year's database does not open: held by the desktop program's
// report module (the embedded engine opens a file in one process only), and a password that the
// database's character set cannot hold, which must never reach any output.
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "base/MensagensGravadas.h"
#include "suite/Tdm.h"
#include "printouts/ModuloRelatorio.h"
#include "printouts/RegistroQuadros.h"
#include "support/ExecucaoTeste.h"
#include "support/AnoSuiteTeste.h"
#include "support/ComandoEnsino.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"
#include "support/SuiteSubstitutaTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

using namespace ensino;

class TesteConexao : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString ini, banco, pdf, csv;

    teste::Execucao roda(const QString &segredos) const
    {
        return teste::rodaEnsino({QStringLiteral("quadro"), QStringLiteral("1"), QStringLiteral("--ini"), ini,
                                  QStringLiteral("--de"), QStringLiteral("01/01/2022"), QStringLiteral("--ate"),
                                  QStringLiteral("31/03/2022"), QStringLiteral("--pdf"), pdf, QStringLiteral("--csv"), csv},
                                 segredos);
    }

private Q_SLOTS:
    void initTestCase()
    {
        teste::AnoSuiteTeste ano;
        TESTE_SEM_ERRO(ano = teste::criaAnoSuite(pasta.caminho(QStringLiteral("ano/")), [](fb::Conexao &c) {
            teste::DiarioTeste(c).lanca("2022-03-10", 10, "621200000", "0", "800.50", {{"CODRE", "1113031101"}});
        }));
        banco = ano.banco;
        ini = ano.ini;
        pdf = pasta.caminho(QStringLiteral("saida/Quadro1.pdf"));
        csv = pasta.caminho(QStringLiteral("saida/csv"));
    }

    // The desktop program has the database open (a run's connection): a second run cannot open it,
    // and says so, naming the program that holds it and the way around (the database is there: not
    // the suite's sentence for a missing one).
    void bancoAbertoPeloProgramaDaArea()
    {
        fb::Conexao doPrograma;
        TESTE_SEM_ERRO(doPrograma.conecta(teste::parametrosDaExecucaoTeste(banco)));
        const teste::Execucao e = roda(pasta.caminho(QStringLiteral("nenhum.ini")));
        QCOMPARE(e.codigo, 1);
        const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        const QString esperado =
                 QStringLiteral("Erro na Base de Dados: A Base de Dados do sistema não pôde ser aberta. O Sistema será "
                                "finalizado.\nO banco de dados \"%1\" está em uso por outro programa (%2 (processo "
                                "%3)). Sem servidor, o Firebird abre o arquivo em um único programa por vez: para "
                                "usá-lo em mais de um programa ao mesmo tempo, acesse-o pelo servidor Firebird, na "
                                "forma \"host:caminho\" (chave Servidor da seção VEXA do VEXA.INI).\n")
                     .arg(banco, programa)
                     .arg(QCoreApplication::applicationPid());
        QVERIFY2(e.erro.endsWith(esperado), qPrintable(e.erro)); // after any warning of the platform
        QVERIFY(!QFile::exists(pdf));
        doPrograma.desconecta();
        // once the program lets go, the same run works
        const teste::Execucao depois = roda(pasta.caminho(QStringLiteral("nenhum.ini")));
        QVERIFY2(depois.codigo == 0, qPrintable(depois.erro));
        QVERIFY(QFile::exists(pdf));
        QDir(pasta.caminho(QStringLiteral("saida"))).removeRecursively();
    }

    // A password with a character outside Windows-1252: the run fails naming the setting; no output
    // of the command line nor of the desktop program's start-up holds the password or a part of it.
    void senhaNuncaAparece()
    {
        const QString senha = QStringLiteral("Cofre\u0142Municipal");
        const QString segredos = pasta.caminho(QStringLiteral("handover.ini"));
        teste::gravaPrivado(segredos, "[banco]\nSenha=" + senha.toUtf8() + "\n", QFile::ReadOwner | QFile::WriteOwner);

        const teste::Execucao e = roda(segredos);
        QCOMPARE(e.codigo, 1);
        QVERIFY2(e.erro.contains(QStringLiteral("A senha do banco de dados (chave Senha da seção [banco] do arquivo de "
                                                "configuração do módulo) tem um caractere")),
                 qPrintable(e.erro));

        qputenv("ENSINO_HANDOVER_INI", QFile::encodeName(segredos));
        definePastaPrograma(QFileInfo(ini).absolutePath());
        MensagensGravadas mensagens;
        Tdm dm(mensagens);
        QVERIFY(!dm.DataModuleCreate({QStringLiteral("EnsinoCorvex2022"), QStringLiteral("ok")}));
        qunsetenv("ENSINO_HANDOVER_INI");
        QCOMPARE(mensagens.textos().size(), 1);

        const QString tudo = e.saida + e.erro + mensagens.textos().join(QLatin1Char('\n'));
        for (const QString &trecho : {senha, QStringLiteral("Cofre"), QStringLiteral("Municipal"), QStringLiteral("\u0142")})
            QVERIFY2(!tudo.contains(trecho), qPrintable(QStringLiteral("\"%1\" apareceu em:\n%2").arg(trecho, tudo)));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(csv));
    }
};

QTEST_MAIN(TesteConexao)
#include "tst_conexao.moc"
