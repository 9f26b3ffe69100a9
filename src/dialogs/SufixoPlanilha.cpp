/*
 * Holds one process-wide suffix string, set by defineSufixoPlanilha and read by SufixoPlanilha.
 */
#include "dialogs/SufixoPlanilha.h"

namespace ensino {

namespace {
QString &sufixoAtual()
{
    static QString sufixo;
    return sufixo;
}
} // namespace

QString SufixoPlanilha()
{
    return sufixoAtual();
}

void defineSufixoPlanilha(const QString &sufixo)
{
    sufixoAtual() = sufixo;
}

} // namespace ensino
