#pragma once
// The parts every printout shares: the entity region of the header, the footer with the version
// label and "page n of m", and the three signature blocks of the summary.
#include <QString>

namespace ensino {

class Banda;
class ItemImagem;
class ItemRegiao;
class ItemRotulo;
struct EntidadeImpressa;

// Left and right edges (mm from the left margin) of a layout's header, rules and footer.
struct Margens {
    double esquerda;
    double direita;
};

struct RegiaoEntidade {
    ItemImagem *logo = nullptr;
    ItemRotulo *nome = nullptr;
    ItemRotulo *endereco = nullptr;
    ItemRotulo *cnpj = nullptr;
    ItemRotulo *exercicio = nullptr;
    ItemRotulo *ppPeriodo = nullptr;

    void preenche(const EntidadeImpressa &entidade) const;
};

struct BlocoAssinatura {
    ItemRegiao *regiao = nullptr;
    ItemRotulo *nome = nullptr;
    ItemRotulo *cargo = nullptr;
    ItemRotulo *cpf = nullptr;
};

namespace layout {

// Logo, name, address, tax number with "Ensino Exercício:" and the year, the period label and
// the annex label, in the top 22 mm of the header band. The annex label sits at the top right
// beside the name, or, on a narrow page, at `topoAnexo` below the name line, leaving the name the
// whole width.
RegiaoEntidade regiaoEntidade(Banda &cabecalho, const Margens &m, const QString &anexo, double topoAnexo = 3.7);
// A centred title line between the edges.
ItemRotulo *titulo(Banda &banda, double topo, const Margens &m, const QString &texto, double pontos, bool negrito = true,
                   bool italico = false);
// The unit label ("R$ 1" / "R$ 1000"), right-aligned at the end of the title line.
ItemRotulo *unidade(Banda &banda, double topo, double direita);
// A rule across the layout.
void regra(Banda &banda, double topo, const Margens &m, double pontos = 0.75);
// Footer: a rule at `topoRegra`, under it the version label at the left (up to the room of
// "Página n de m") and "Página n de m" at the right. Returns the label.
ItemRotulo *rodape(Banda &rodape, const Margens &m, const QString &versao, double topoRegra);
// A signature block (hidden until the report start shows it), `largura` x 20.6 mm at (esquerda, topo),
// its signature line 3.4 mm in from each side.
BlocoAssinatura assinatura(Banda &sumario, double esquerda, double topo, double largura = 64.0);

} // namespace layout
} // namespace ensino
