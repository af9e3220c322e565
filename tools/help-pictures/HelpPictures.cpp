// Draws the program's icon (SVG and PNG at 48, 128 and 256 pixels) and the welcome window's
// banner into the installation's picture folder. The icon is one list of shapes written both as
// SVG and painted, so the two never differ.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>
#include <cstdio>
#include <vector>

namespace {

constexpr double kDesign = 256.0;  // the icon's design grid

const char* const kTop = "#2A64B0";
const char* const kBottom = "#0B2547";
const char* const kHouse = "#FFFFFF";
const char* const kDoor = "#1E4F91";
const char* const kCoin = "#F2B705";
const char* const kCheck = "#0B2547";

const std::vector<QPointF> kHousePoints{{128, 54}, {206, 124}, {182, 124}, {182, 200},
                                        {74, 200}, {74, 124},  {50, 124}};
const QRectF kDoorRect(110, 146, 36, 54);
const QPointF kCoinCentre(190, 190);
constexpr double kCoinRadius = 42;
const std::vector<QPointF> kCheckPoints{{170, 190}, {185, 205}, {211, 174}};

QString Points(const std::vector<QPointF>& points)
{
    QStringList list;
    for (const QPointF& p : points) list << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return list.join(QLatin1Char(' '));
}

QString Svg()
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
               "  <title>Kelvora</title>\n"
               "  <defs><linearGradient id=\"fundo\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
               "<stop offset=\"0\" stop-color=\"%1\"/><stop offset=\"1\" stop-color=\"%2\"/></linearGradient></defs>\n"
               "  <rect x=\"12\" y=\"12\" width=\"232\" height=\"232\" rx=\"44\" fill=\"url(#fundo)\"/>\n"
               "  <polygon points=\"%3\" fill=\"%4\"/>\n"
               "  <rect x=\"%5\" y=\"%6\" width=\"%7\" height=\"%8\" fill=\"%9\"/>\n")
               .arg(QLatin1String(kTop), QLatin1String(kBottom), Points(kHousePoints), QLatin1String(kHouse))
               .arg(kDoorRect.x())
               .arg(kDoorRect.y())
               .arg(kDoorRect.width())
               .arg(kDoorRect.height())
               .arg(QLatin1String(kDoor))
           + QStringLiteral(
                 "  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" stroke=\"#FFFFFF\" stroke-width=\"6\"/>\n"
                 "  <polyline points=\"%5\" fill=\"none\" stroke=\"%6\" stroke-width=\"10\" "
                 "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
                 "</svg>\n")
                 .arg(kCoinCentre.x())
                 .arg(kCoinCentre.y())
                 .arg(kCoinRadius)
                 .arg(QLatin1String(kCoin), Points(kCheckPoints), QLatin1String(kCheck));
}

void PaintIcon(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 12, 0, 244);
    gradient.setColorAt(0, QColor(QLatin1String(kTop)));
    gradient.setColorAt(1, QColor(QLatin1String(kBottom)));
    QPainterPath background;
    background.addRoundedRect(QRectF(12, 12, 232, 232), 44, 44);
    painter.fillPath(background, gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QLatin1String(kHouse)));
    painter.drawPolygon(QPolygonF(QList<QPointF>(kHousePoints.begin(), kHousePoints.end())));
    painter.setBrush(QColor(QLatin1String(kDoor)));
    painter.drawRect(kDoorRect);
    painter.setPen(QPen(Qt::white, 6));
    painter.setBrush(QColor(QLatin1String(kCoin)));
    painter.drawEllipse(kCoinCentre, kCoinRadius, kCoinRadius);
    painter.setPen(QPen(QColor(QLatin1String(kCheck)), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF(QList<QPointF>(kCheckPoints.begin(), kCheckPoints.end())));
}

QImage Icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(size / kDesign, size / kDesign);
    PaintIcon(painter);
    return image;
}

QImage Banner()
{
    QImage image(560, 96, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, image.width(), 0);
    gradient.setColorAt(0, QColor(QLatin1String(kBottom)));
    gradient.setColorAt(1, QColor(QLatin1String(kTop)));
    painter.fillRect(image.rect(), gradient);
    painter.drawImage(QPointF(12, 8), Icon(80));
    painter.setPen(Qt::white);
    QFont title(QStringLiteral("DejaVu Sans"), 26, QFont::Bold);
    painter.setFont(title);
    painter.drawText(QRectF(110, 8, 440, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Orvalen"));
    QFont subtitle(QStringLiteral("DejaVu Sans"), 12);
    painter.setFont(subtitle);
    painter.drawText(QRectF(112, 54, 440, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Kelvora - assistente do empregador doméstico"));
    return image;
}

bool Save(const QImage& image, const QString& file)
{
    if (image.save(file, "PNG")) return true;
    std::fprintf(stderr, "help-pictures: não foi possível gravar %s\n", qPrintable(file));
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: help-pictures PASTA\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");  // no display is needed to draw
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (int size : {48, 128, 256}) ok = Save(Icon(size), QStringLiteral("%1/kelvora-%2.png").arg(folder).arg(size)) && ok;
    ok = Save(Banner(), folder + QStringLiteral("/ban5small-help.png")) && ok;
    QFile svg(folder + QStringLiteral("/kelvora.svg"));
    if (svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        svg.write(Svg().toUtf8());
        ok = svg.error() == QFileDevice::NoError && ok;
    } else {
        std::fprintf(stderr, "help-pictures: não foi possível gravar %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
