#pragma once
// Small text and date helpers shared by the whole module.
#include <QString>

namespace ensino {

bool SoEspacos(const QString &texto);                       // empty or blanks (code 32) only
QString NormalizaCodigo(const QString &texto, int largura);  // digits, zero-padded, rightmost `largura`
int UltimoDiaMes(int mes, int ano);
QString SoNumeros(const QString &texto);
QString ZerosEsquerda(const QString &texto, int largura);    // raises Erro on a non-numeric text
QString VersaoPrograma();                                    // major.minor.release.build

} // namespace ensino
