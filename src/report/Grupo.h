#pragma once
// A group of rows that breaks when its field changes (and when an outer group breaks), with
// its header and footer bands and its page options.
#include "report/Banda.h"

namespace ensino {

class Grupo {
public:
    explicit Grupo(const QString &campo) : m_campo(campo) {}

    const QString &campo() const { return m_campo; }
    Banda &cabecalho() { return m_cabecalho; }
    Banda &rodape() { return m_rodape; }

    // Every group but the first starts on a new page.
    bool novaPagina() const { return m_novaPagina; }
    void defineNovaPagina(bool sim) { m_novaPagina = sim; }
    // A group that does not fit on the rest of the page starts on the next one (a group longer
    // than a page breaks normally).
    bool manterJunto() const { return m_manterJunto; }
    void defineManterJunto(bool sim) { m_manterJunto = sim; }
    // The header prints again at the top of every following page of the group (its handler sees
    // Contexto::continuacao()).
    bool repeteCabecalho() const { return m_repeteCabecalho; }
    void defineRepeteCabecalho(bool sim) { m_repeteCabecalho = sim; }
    // What prints at the top of every following page of the group instead of the header, when the
    // header holds more than the page must repeat (the column headings under a block of totals).
    // A band without items is not used.
    Banda &continuacao() { return m_continuacao; }
    // The band the top of a following page repeats: the continuation band, the header, or none.
    Banda *bandaDeContinuacao()
    {
        return !m_continuacao.itens().empty() ? &m_continuacao : m_repeteCabecalho ? &m_cabecalho : nullptr;
    }

private:
    QString m_campo;
    Banda m_cabecalho;
    Banda m_rodape;
    Banda m_continuacao;
    bool m_novaPagina = false;
    bool m_manterJunto = false;
    bool m_repeteCabecalho = false;
};

} // namespace ensino
