// "ensino demo": builds the demo financial year and its VEXA.INI, then prints its statements.
#include "cli/Comandos.h"
#include "db/demo/AnoDemo.h"
#include "base/Erro.h"
#include "base/FormatoBrasil.h"
#include "printouts/RegistroQuadros.h"

#include <QFileInfo>
#include <QTextStream>
#include <algorithm>

namespace ensino::cli {

namespace {

// Refuses text that is not a whole integer or is below minimo, filling the message's %1 with the
// text as typed; e.g. "0" with minimo 1 is refused.
qint64 numero(const QString &texto, const QString &mensagem, qint64 minimo)
{
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    if (!ok || n < minimo)
        throw Erro(mensagem.arg(texto));
    return n;
}

db::demo::OpcoesDemo leOpcoes(const QStringList &argumentos)
{
    // Starts from OpcoesDemo's own defaults, with the folder set to "demo", relative to the
    // working directory.
    db::demo::OpcoesDemo o;
    o.pasta = QStringLiteral("demo");
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        QString opcao = argumentos.at(i);
        if (opcao == QLatin1String("--substituir")) {
            o.substituir = true;
            continue;
        }
        QString valor;
        // Both "--ano=2022" and "--ano 2022" are accepted; the equals form splits at the first
        // "=", so "--pasta=a=b" sets the folder to "a=b".
        const qsizetype igual = opcao.indexOf(QLatin1Char('='));
        if (opcao.startsWith(QLatin1String("--")) && igual > 0) {
            valor = opcao.mid(igual + 1);
            opcao.truncate(igual);
        } else {
            // Only the spaced form is checked against the known names here; an unknown equals form
            // such as "--foo=1" reaches the final else below.
            if (opcao != QLatin1String("--pasta") && opcao != QLatin1String("--ano")
                && opcao != QLatin1String("--lancamentos") && opcao != QLatin1String("--semente"))
                throw Erro(QStringLiteral("Opção desconhecida: \"%1\".\nUso: ensino demo [--pasta DIR] [--ano AAAA] "
                                          "[--lancamentos N] [--semente S] [--substituir]")
                               .arg(opcao));
            // A value option at the end of the line has nothing left to read.
            if (i + 1 >= argumentos.size())
                throw Erro(QStringLiteral("A opção %1 exige um valor.").arg(opcao));
            valor = argumentos.at(++i);
        }
        if (opcao == QLatin1String("--pasta")) {
            if (valor.trimmed().isEmpty())
                throw Erro(QStringLiteral("Informe a pasta do exercício de demonstração em --pasta."));
            o.pasta = valor;
        } else if (opcao == QLatin1String("--ano")) {
            // Only text that is not a number and negative numbers are refused here.
            o.ano = int(numero(valor, QStringLiteral("Ano inválido: \"%1\". Informe o exercício com quatro dígitos, "
                                                     "por exemplo 2022."),
                               0));
        } else if (opcao == QLatin1String("--lancamentos")) {
            o.lancamentos = numero(valor, QStringLiteral("Número de lançamentos inválido: \"%1\". Informe um número "
                                                         "inteiro positivo."),
                                   1);
        } else if (opcao == QLatin1String("--semente")) {
            // A negative seed is refused before the cast to quint64, so no negative value wraps to
            // a large seed.
            o.semente = quint64(numero(valor, QStringLiteral("Semente inválida: \"%1\". Informe um número inteiro "
                                                             "não negativo."),
                                       0));
        } else {
            throw Erro(QStringLiteral("Opção desconhecida: \"%1\".").arg(opcao));
        }
    }
    return o;
}

// Every statement available in this version, for the first quarter of the demo year: PDFs in
// DIR/pdf, the row tables in DIR/csv, and all of them as one package in DIR/pacote (the PDF with a
// bookmark per statement and the workbook).
void escreveQuadrosDoPrimeiroTrimestre(const db::demo::ResultadoDemo &r, int ano)
{
    // Outputs go into the folder of the generated INI: for statement "5" the PDF is
    // DIR/pdf/Quadro5.pdf and the CSV path is DIR/csv/Quadro5.
    const QString pasta = QFileInfo(r.ini).absolutePath();
    // The quarter is passed as the same dd/MM/yyyy texts a user would type, so it goes through
    // comandoQuadro's own option parsing.
    const QString de = QStringLiteral("01/01/%1").arg(ano);
    const QString ate = QStringLiteral("31/03/%1").arg(ano);
    // Each statement runs through the same command the command line uses; statements whose
    // disponivel() is false are skipped, and the first nonzero result stops the run with an error
    // naming that statement.
    for (int i = 0; i < quadros().size(); ++i) {
        if (!quadros()[i].disponivel())
            continue;
        const QString numero = quadros()[i].numero;
        const int resultado = comandoQuadro({numero, QStringLiteral("--ini"), r.ini, QStringLiteral("--de"), de,
                                             QStringLiteral("--ate"), ate, QStringLiteral("--pdf"),
                                             pasta + QStringLiteral("/pdf/Quadro") + numero + QStringLiteral(".pdf"),
                                             QStringLiteral("--csv"), pasta + QStringLiteral("/csv/Quadro") + numero});
        if (resultado != 0)
            throw Erro(QStringLiteral("O %1 do ano de demonstração não foi gerado.").arg(quadros()[i].barraTitulo));
    }
    // The package covers the same quarter and is written as one PDF and one workbook under
    // DIR/pacote.
    const QString pacote = pasta + QStringLiteral("/pacote/Quadros-1T");
    if (comandoPacote({QStringLiteral("--ini"), r.ini, QStringLiteral("--de"), de, QStringLiteral("--ate"), ate,
                       QStringLiteral("--pdf"), pacote + QStringLiteral(".pdf"), QStringLiteral("--xlsx"),
                       pacote + QStringLiteral(".xlsx")})
        != 0)
        throw Erro(QStringLiteral("O pacote de quadros do ano de demonstração não foi gerado."));
}

} // namespace

int comandoDemo(const QStringList &argumentos)
{
    const db::demo::OpcoesDemo opcoes = leOpcoes(argumentos);
    const db::demo::ResultadoDemo r = db::demo::criaAnoDemo(opcoes);
    QTextStream saida(stdout);
    // The rate divides the loaded entries by the journal's seconds, with the divisor held at 1e-9
    // or more so that a zero time causes no division by zero: 50000 entries in 2,5 s print 20.000
    // lançamentos/s.
    saida << QStringLiteral("Exercício de demonstração %1 criado.\n").arg(opcoes.ano)
          << QStringLiteral("Banco de dados: %1\n").arg(r.banco)
          << QStringLiteral("Configuração:   %1\n").arg(r.ini)
          << QStringLiteral("Diário: %1 lançamentos carregados em %2 s (%3 lançamentos/s); tempo total %4 s.\n")
                 .arg(brasil::inteiro(r.lancamentos), brasil::numero(r.segundosDiario, 1),
                      brasil::inteiro(qint64(double(r.lancamentos) / std::max(r.segundosDiario, 1e-9))),
                      brasil::numero(r.segundosTotal, 1));
    // Flushing here puts the summary on stdout ahead of anything the statement commands print
    // afterwards.
    saida.flush();
    escreveQuadrosDoPrimeiroTrimestre(r, opcoes.ano);
    return 0;
}

} // namespace ensino::cli
