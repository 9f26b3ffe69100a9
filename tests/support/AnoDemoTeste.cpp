#include "support/AnoDemoTeste.h"

#include "db/demo/AnoDemo.h"
#include "suite/ConfiguracaoSuite.h"

#include <QFileInfo>

namespace ensino::teste {

db::demo::ResultadoDemo criaAnoDemoMinimo(const QString &pasta)
{
    db::demo::OpcoesDemo o;
    o.pasta = pasta;
    o.lancamentos = db::demo::minimoDeLancamentos();
    db::demo::ResultadoDemo demo = db::demo::criaAnoDemo(o);
    definePastaPrograma(QFileInfo(demo.ini).absolutePath());
    return demo;
}

} // namespace ensino::teste
