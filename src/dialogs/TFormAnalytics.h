#pragma once
// The base of the forms that report their use. After the form is shown (not when it comes back
// from being minimised) and its own show processing (aoMostrar) has run, a page view whose page and
// title are the form's class name goes to the analytics client, unless the class is in the
// exclusion list or analytics is not configured (TGoogleAnalyticsFactory.h).
#include <QDialog>

namespace ensino {

class TFormAnalytics : public QDialog {
    Q_OBJECT
public:
    explicit TFormAnalytics(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // The class name without its namespace ("TFDefineAssina").
    QString nomeDaClasse() const;
    // Forms that never report themselves (exact, case-sensitive names).
    static bool excluida(const QString &classe);

protected:
    void showEvent(QShowEvent *evento) override;
    // The form's own processing when it is shown.
    virtual void aoMostrar() {}

private:
    void registraVisita();
};

} // namespace ensino
