#pragma once
// One entity's record of the signature set: its code and the three blocks, left, centre and
// right, in that order.
#include <QString>
#include <array>

namespace ensino {

struct LadoAssinatura {
    bool mostra = true; // FAZ_...: the block prints
    QString nome;
    QString cargo;
    QString cpf;
    int tipo = 0; // TIPO_...: the "Redefinir para:" role, 0 none, 1 to 5

    bool operator==(const LadoAssinatura &) const = default;
};

struct RegistroAssinatura {
    enum Lado { Esquerda, Centro, Direita };

    QString codEmpresa; // decimal, without leading zeros; "0" is the consolidated view
    std::array<LadoAssinatura, 3> lados;

    bool operator==(const RegistroAssinatura &) const = default;
};

} // namespace ensino
