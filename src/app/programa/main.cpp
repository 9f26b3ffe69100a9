// EnsinoCorvex2022: the education module's desktop program, started by the suite's main program
// with "ok" as argument 1 and the user's name as argument 3.
#include "app/Programa.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return ensino::executaPrograma(app);
}
