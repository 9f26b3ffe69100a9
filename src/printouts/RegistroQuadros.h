#pragma once
// The printable statements, one entry each, in the order the statement list shows them: what the
// list, the run dialog, the command line and the demo read of a statement. Adding a statement is
// one entry here, plus its generator and its report module.
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

namespace ensino {

class ModuloRelatorio;

struct DescricaoQuadro {
    QString numero;        // as the command line names it: "1" ... "5.1" ... "8"
    QString numeroListado; // the list's "Nº": "01" ... "05.1" ... "08"
    QString barraTitulo;   // "QUADRO 1": the list's QUADRO and the run dialog's title bar
    QString demonstrativo; // the list's DEMONSTRATIVO
    QString tituloLongo;   // the run dialog's title panel (lines joined by "\r\n")
    QString topicoAjuda;
    // The report module; empty while the statement is not built.
    std::function<std::unique_ptr<ModuloRelatorio>()> criaModulo;

    bool disponivel() const { return bool(criaModulo); }
};

const QVector<DescricaoQuadro> &quadros(); // index = the run dialog's statement number (0 to 8)
int indiceQuadro(const QString &numero);   // "5.1" -> 5; -1 when unknown

} // namespace ensino
