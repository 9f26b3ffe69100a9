#pragma once
// The demo year with its core entries only (every statement line has figures), or with
// `lancamentos` journal rows for a run that takes a while, made in a test's folder; that folder then
// stands for the program folder, so the suite INI is read there.
#include "db/demo/OpcoesDemo.h"

namespace ensino::teste {

db::demo::ResultadoDemo criaAnoDemoMinimo(const QString &pasta, qint64 lancamentos = 0);

} // namespace ensino::teste
