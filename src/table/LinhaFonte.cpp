/*
 * Finds a field of the carried row by name, ignoring case and the blanks around the asked name,
 * and returns its value or origin.
 */
#include "table/LinhaFonte.h"

namespace ensino {

int LinhaFonte::indiceCampo(const QString &campo) const
{
    for (int i = 0; i < campos.size(); ++i)
        if (campos[i].nome.compare(campo.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant LinhaFonte::valor(const QString &campo) const
{
    const int i = indiceCampo(campo);
    return i < 0 || i >= valores.size() ? QVariant() : valores[i];
}

OrigemPtr LinhaFonte::origem(const QString &campo) const
{
    const int i = indiceCampo(campo);
    // Origins may be shorter than the fields, which gives null.
    return i < 0 || i >= origens.size() ? nullptr : origens[i];
}

} // namespace ensino
