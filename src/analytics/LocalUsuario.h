#pragma once
// Where the user works, as the analytics events report it ("geoid", session start).
#include <QString>

namespace ensino {

struct LocalUsuario {
    QString cidade;
    QString estado;
    QString pais;
};

} // namespace ensino
