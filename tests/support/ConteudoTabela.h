#pragma once
// A row table's rows as text, in print order (fields joined by ";", rows by new lines): two
// tables compare equal when they hold the same values in the same order.
#include <QString>

namespace ensino {
class TabelaLinhas;
}

namespace ensino::teste {

QString conteudo(const TabelaLinhas &t);

} // namespace ensino::teste
