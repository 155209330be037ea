/*
 * Marks controls with a string "tag" property and later finds them by it. Each marked control gets
 * a new face, and the character set is stored as a second dynamic property, which
 * CodePageCharsetOf reads back.
 */
#include "shell/language/CodePageControls.h"

#include <QWidget>

namespace vantrel {

namespace {

const char kTagProperty[] = "tag";
const char kCodePageTag[] = "cp";
const char kCharsetProperty[] = "charset";

bool IsMarked(const QWidget* control) {
  return control->property(kTagProperty).toString() == QLatin1StringView(kCodePageTag);
}

}  // namespace

void MarkCodePageControl(QWidget* control) {
  control->setProperty(kTagProperty, QString::fromLatin1(kCodePageTag));
}

void ApplyCodePageFont(QWidget* window, const QString& face, int charset) {
  // findChildren searches recursively, so marked controls on nested pages are reached too.
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!IsMarked(control)) continue;
    QFont font = control->font();
    font.setFamilies({face});
    control->setFont(font);
    control->setProperty(kCharsetProperty, charset);
  }
}

int CodePageCharsetOf(const QWidget* control) {
  bool isNumber = false;
  // An unset property gives an invalid QVariant whose toInt fails, so the result is -1.
  const int charset = control->property(kCharsetProperty).toInt(&isNumber);
  return isNumber ? charset : -1;
}

}  // namespace vantrel
