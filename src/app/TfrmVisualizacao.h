#pragma once
// The report preview: the prepared pages one under the other, with zoom, page navigation, printing
// (the system's print dialog), export to PDF and to an Excel workbook (the report's sheets). It opens
// maximised. The exports go through a batch of outputs (LoteSaida.h): they refuse the year's database
// and the suite INI as targets, and any existing file that is not of the kind written.
#include "report/RelatorioPreparado.h"

#include <QDialog>
#include <QList>
#include <functional>

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;

namespace ensino {

class Mensagens;
class PaginaVisualizada;

class TfrmVisualizacao : public QDialog {
    Q_OBJECT
public:
    // `banco`: the database text of the connection the report was run on.
    TfrmVisualizacao(RelatorioPreparado relatorio, const QString &titulo, QString banco, Mensagens &mensagens,
                     QWidget *parent = nullptr);

    int paginas() const { return m_relatorio.paginas(); }
    int paginaAtual() const; // 0-based: the page gone to, or under the middle of the view after scrolling
    void irPara(int pagina);

    enum class Ajuste { Nenhum, PaginaInteira, Largura };
    double zoom() const { return m_zoom; } // 1.0 = paper at its real size on the screen
    void defineZoom(double fator);
    void ajusta(Ajuste ajuste);

    void imprimir();
    void exportar();
    void exportaPdf(const QString &caminho) const;
    void exportarExcel();
    // The workbook's sheets are named after the preview's title ("QUADRO 5", "QUADRO 5 - cdsQ5A").
    void exportaPlanilha(const QString &caminho) const;

    // What a double click on an amount (or "Origem do valor" in its context menu) opens.
    void defineAberturaOrigem(std::function<void(const OrigemPtr &, QWidget *)> abre) { m_abreOrigem = std::move(abre); }
    const QList<PaginaVisualizada *> &paginasVisualizadas() const { return m_paginas; }

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void aplicaEscala();
    void atualizaNavegacao();
    void escolheZoom(int indice);
    QString caminhoDeExportacao(const QString &extensao, const QString &filtro);

    RelatorioPreparado m_relatorio;
    QString m_titulo;
    QString m_banco;
    Mensagens &m_mensagens;
    QScrollArea *m_area;
    QList<PaginaVisualizada *> m_paginas;
    QSpinBox *m_pagina;
    QLabel *m_total;
    QComboBox *m_zoomEscolha;
    int m_atual = 0;
    double m_zoom = 1.0;
    Ajuste m_ajuste = Ajuste::Largura;
    std::function<void(const OrigemPtr &, QWidget *)> m_abreOrigem;
};

} // namespace ensino
