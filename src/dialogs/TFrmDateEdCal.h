#pragma once
// The calendar that the date edit box drops down: a window of 179 x 131 pixels with the month
// caption, the locale's short day names and six weeks from the Sunday on or before the 1st. Each
// date box owns its own (made the first time it drops down).
#include <QDate>
#include <QDialog>

#include <optional>

class QToolButton;

namespace ensino {

class TFrmDateEdCal : public QDialog {
    Q_OBJECT
public:
    static constexpr int Largura = 179;
    static constexpr int Altura = 131;

    explicit TFrmDateEdCal(QWidget *parent = nullptr);

    // Opens modally at the box `controle` (global coordinates) on `inicial` (today when invalid).
    // The chosen date after a double-click or Enter; nothing after Esc, the close button or, with
    // `autoOculta`, the loss of the focus.
    std::optional<QDate> escolhe(const QRect &controle, const QDate &inicial, bool autoOculta);

    // Just below the box and left-aligned with it; above it when fewer than 131 pixels remain
    // below on the desktop; right-aligned with it when fewer than 179 remain to the right.
    static QPoint posicao(const QRect &controle, const QRect &areaTrabalho);

    QDate selecionada() const { return m_data; }
    void seleciona(const QDate &data);
    QString legenda() const; // "Março/2022"
    // The arrows: one month (`sentido` -1 or +1), one year with Shift, ten years with Ctrl; the
    // day is kept or becomes the last day of the new month.
    void moveMes(int sentido, Qt::KeyboardModifiers modificadores);
    // The first day shown (a Sunday) and the cell of a point, for clicks.
    QDate primeiroDaGrade() const;
    QRect celula(int semana, int diaSemana) const;

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    std::optional<QDate> dataEm(const QPoint &ponto) const;

    QToolButton *m_anterior;
    QToolButton *m_proximo;
    QToolButton *m_fechar;
    QDate m_data;
    bool m_autoOculta = true;
    bool m_ativada = false;
    QPoint m_arrasto;
};

} // namespace ensino
