#pragma once
// The nine printable statements as the user sees them listed, and the report module of each.
#include <QString>
#include <QVector>
#include <memory>

namespace ensino {

class ModuloRelatorio;

struct DescricaoQuadro {
    QString numero;       // as listed: "1" ... "5.1" ... "8"
    QString barraTitulo;  // "QUADRO 1"
    QString tituloLongo;
    QString topicoAjuda;
};

const QVector<DescricaoQuadro> &quadros(); // index = the run dialog's statement number (0 to 8)
int indiceQuadro(const QString &numero);   // "5.1" -> 5; -1 when unknown

// Writes the financial year into the generator units the statement needs.
void defineExercicio(int indice, int ano);
// The statement's report module on its own connection; nothing when it is not available yet.
std::unique_ptr<ModuloRelatorio> criaModulo(int indice, const QString &strConn);

} // namespace ensino
