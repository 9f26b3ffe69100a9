// bench-demo: time to build the demo year for given journal sizes.
//   bench-demo [N ...]   (default: 1000000)
#include "db/demo/AnoDemo.h"
#include "base/Erro.h"
#include "files/PastaTemporaria.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Rendering uses the offscreen platform unless one is already set, so the benchmark needs no
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Each argument is a journal size; a non-numeric one becomes 0 at toLongLong.
    QStringList tamanhos = app.arguments().mid(1);
    if (tamanhos.isEmpty())
        tamanhos << QStringLiteral("1000000");
    QTextStream saida(stdout);
    saida << "rows\tjournal_s\trows_per_s\ttotal_s\n";
    for (const QString &t : tamanhos) {
        // Each size gets its own folder, so no run meets another run's VEXA.INI or database.
        const ensino::PastaTemporaria pasta(QDir::tempPath() + QStringLiteral("/bench-demo-XXXXXX"));
        ensino::db::demo::OpcoesDemo o;
        o.pasta = pasta.caminho();
        o.lancamentos = t.toLongLong();
        try {
            const auto r = ensino::db::demo::criaAnoDemo(o);
            // rows_per_s divides the rows written by the journal load time alone, not by the total
            // time.
            saida << r.lancamentos << '\t' << QString::number(r.segundosDiario, 'f', 2) << '\t'
                  << qint64(double(r.lancamentos) / r.segundosDiario) << '\t' << QString::number(r.segundosTotal, 'f', 2)
                  << Qt::endl;
        } catch (const ensino::Erro &e) {
            // The first failure skips the remaining sizes and exits with status 1.
            QTextStream(stderr) << e.mensagem() << '\n';
            return 1;
        }
    }
    return 0;
}
