#pragma once
// A band of a report: a height in millimetres, a flag that lets it grow with its content, a
// visible flag and a handler run before each printing of the band (it may show or hide the
// band and its items, change captions and fonts). The handler runs first; a band it leaves
// hidden takes no room.
#include "report/ConjuntoItens.h"

#include <functional>

namespace ensino {

class Banda : public ConjuntoItens {
public:
    using Manipulador = std::function<void(const Contexto &)>;

    explicit Banda(double altura = 0) : m_altura(altura) {}

    double altura() const { return m_altura; }
    void defineAltura(double altura) { m_altura = altura; }
    bool cresce() const { return m_cresce; }
    void defineCresce(bool sim) { m_cresce = sim; }
    bool visivel() const { return m_estado.visivel; }
    void defineVisivel(bool visivel) { m_estado.visivel = visivel; }
    void antesDeImprimir(Manipulador manipulador) { m_manipulador = std::move(manipulador); }
    // The blank between what prints above `ate` (layout position) and what prints from there on may
    // shrink, down to `folga`, when the band does not fit the rest of the page (the room above the
    // signature blocks of a summary). What prints below `ate` is kept whole.
    void defineRecolhivel(double ate, double folga)
    {
        m_recolheAte = ate;
        m_folgaMinima = folga;
    }

    // Runs the handler; true when the band prints.
    bool prepara(const Contexto &contexto);
    // Runs the handler and places the items; an invisible Bloco when the band is hidden.
    Bloco monta(const Contexto &contexto);

    void guardaEstado(QVector<EstadoItem> &estados) const;
    void restauraEstado(const QVector<EstadoItem> &estados, qsizetype &i);

private:
    double m_altura;
    bool m_cresce = false;
    double m_recolheAte = -1; // none
    double m_folgaMinima = 0;
    EstadoItem m_estado;
    Manipulador m_manipulador;
};

} // namespace ensino
