#pragma once
// The signature set: one record per entity with its three signature blocks, sixteen fields
// (COD_EMPRESA; FAZ_, NOME_, CARGO_, CPF_ of ESQUERDA and CENTRO; NOME_, CARGO_, CPF_ of DIREITA;
// TIPO_ of the three; FAZ_DIREITA), kept whole as the stored file "ASSINATURA_RELATORIO_ENSINO.XML".
#include "packets/PacoteDados.h"
#include "suite/RegistroAssinatura.h"

#include <optional>

namespace ensino {

class ArmazemXml;

class CdsAssinatura {
public:
    static QString NOME_XML_ASSINATURA();
    // Where a loose copy of the file would be: the year's data folder + the file name.
    static QString caminhoArquivo();

    CdsAssinatura(); // empty, with the sixteen fields

    // The stored set (a loose copy imported first); empty when nothing is stored. Raises
    // ErroPacote when the stored packet cannot be read, and then keeps what it held.
    void carrega(ArmazemXml &armazem);
    // Stores the whole set (nothing while it is empty).
    void grava(ArmazemXml &armazem) const;

    // The first record of the entity; a NULL flag reads false, a NULL text empty, a NULL role 0.
    std::optional<RegistroAssinatura> localiza(const QString &codEmpresa) const;
    // Replaces the entity's record, or appends it.
    void posta(const RegistroAssinatura &registro);

    const PacoteDados &pacote() const { return m_pacote; }

private:
    PacoteDados m_pacote;
};

} // namespace ensino
