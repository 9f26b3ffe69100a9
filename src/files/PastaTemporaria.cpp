/*
 * Makes a unique folder with mkdtemp and registers it, so that a discard on a signal can remove
 * it. The destructor removes it together with its contents.
 */
#include "files/PastaTemporaria.h"

#include "files/Temporarios.h"

#include <QFile>

#include <cstdlib>

namespace ensino {

PastaTemporaria::PastaTemporaria(const QString &modelo)
{
    QByteArray nome = QFile::encodeName(modelo);
    // mkdtemp replaces XXXXXX in place; on failure the path stays empty.
    if (::mkdtemp(nome.data())) {
        m_caminho = nome;
        temporarios::registra(m_caminho);
    }
}

PastaTemporaria::~PastaTemporaria()
{
    if (valida())
        temporarios::remove(m_caminho);
}

QString PastaTemporaria::caminho() const
{
    return QFile::decodeName(m_caminho);
}

} // namespace ensino
