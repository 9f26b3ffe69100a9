#pragma once
// The module's date entry box: a masked day/month/year edit with a calendar button at its right
// edge. It tells a missing date apart from every real date, completes a partly typed date when the
// user leaves it and refuses impossible dates.
#include <QDate>
#include <QIcon>
#include <QLineEdit>

class QToolButton;

namespace ensino {

class TFrmDateEdCal;

class TDateEditBox : public QLineEdit {
    Q_OBJECT
public:
    // The date value that stands for "no date" (the day count starts at 30/12/1899).
    static constexpr double SemData = -693594;

    explicit TDateEditBox(QWidget *parent = nullptr);
    // A date field of the program's forms: 110 pixels wide, with its calendar button.
    static TDateEditBox *comCalendario();

    double DateValue() const;          // day count, SemData when there is no date
    bool DateEmpty() const { return !m_data.isValid(); }
    QDate Date() const { return m_data; } // invalid when there is no date
    void setDate(const QDate &data);
    // The date in the box's format; "00/00/0000" when there is no date.
    QString DateText() const;

    bool Century() const { return m_century; }
    void setCentury(bool valor);
    QChar BaseChar() const { return m_baseChar; }
    void setBaseChar(QChar valor);
    void setShowButton(bool valor);
    void setGlyph(const QIcon &icone);
    bool EnabledBtn() const;
    void setEnabledBtn(bool valor);
    void setHintBtn(const QString &dica);
    bool AssumeDefault() const { return m_assumeDefault; }
    void setAssumeDefault(bool valor) { m_assumeDefault = valor; }
    bool AutoHideCalendar() const { return m_autoHide; }
    void setAutoHideCalendar(bool valor) { m_autoHide = valor; }
    int OverCentury() const { return m_overCentury; }
    void setOverCentury(int valor) { m_overCentury = valor; }

    // The date separator: "/" (dd/mm/aaaa), whatever the locale of the process.
    static QChar separador();
    // Drops the calendar below (or above) the box; a double-click or Enter there sets the date.
    void abreCalendario();

Q_SIGNALS:
    void erroData();     // when connected, replaces the beep of an invalid date
    void botaoClicado(); // when connected, replaces the calendar

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void aplicaMascara();
    void textoMudou();
    void saida();
    void botao();
    void posicionaBotao();

    QToolButton *m_botao;
    TFrmDateEdCal *m_calendario = nullptr; // a child of the box, made the first time it drops down
    QDate m_data;
    bool m_century = true;
    QChar m_baseChar = QLatin1Char('_');
    bool m_assumeDefault = true;
    bool m_autoHide = true;
    int m_overCentury = 0;
};

} // namespace ensino
