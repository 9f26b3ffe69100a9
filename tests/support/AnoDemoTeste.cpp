/*
 * Builds the demo year in `pasta`, asking for at least the minimum number of journal rows, so the
 * default 0 gives the minimum. It then makes the folder holding the generated INI the program
 * folder.
 */
#include "support/AnoDemoTeste.h"

#include "db/demo/AnoDemo.h"
#include "suite/ConfiguracaoSuite.h"

#include <QFileInfo>

#include <algorithm>

namespace ensino::teste {

db::demo::ResultadoDemo criaAnoDemoMinimo(const QString &pasta, qint64 lancamentos)
{
    db::demo::OpcoesDemo o;
    o.pasta = pasta;
    o.lancamentos = std::max(lancamentos, db::demo::minimoDeLancamentos());
    db::demo::ResultadoDemo demo = db::demo::criaAnoDemo(o);
    definePastaPrograma(QFileInfo(demo.ini).absolutePath());
    return demo;
}

} // namespace ensino::teste
