#pragma once
// Names of the classifications the journal uses: source groups, earmarkings, economic
// categories and subfunctions.
#include <QString>
#include <vector>

namespace ensino::db::demo {

struct CodigoNome {
    QString codigo;
    QString nome;
};

struct Vinculo {
    QString grupo;
    QString codigo;
    QString nome;
};

const std::vector<CodigoNome> &gruposFonte();
const std::vector<Vinculo> &vinculos();
const std::vector<CodigoNome> &categoriasEconomicas();
const std::vector<CodigoNome> &subfuncoes();

} // namespace ensino::db::demo
