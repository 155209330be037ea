#pragma once

#include <QString>
#include <utility>

class QLabel;
class QRadioButton;
class QWidget;

namespace vantrel {

class VantrelLink;

// Every page has the size of the window's page area.
inline constexpr int PageWidth = 500;
inline constexpr int PageHeight = 265;

// The text column that runs across a whole page.
inline constexpr int PageTextLeft = 16;
inline constexpr int PageTextTop = 10;
inline constexpr int PageTextWidth = 468;

// Places a page's texts one under the other in a column, each as high as its wrapped text
// needs in the page's font, so that no font cuts a text short.
class PageColumn {
 public:
  // gap is the space left under each text.
  PageColumn(QWidget* page, int left, int top, int width, int gap = 6);

  // A bold section heading.
  QLabel* Heading(const QString& text);
  // An explanatory text in the window font, wrapped to the column.
  QLabel* Text(const QString& text);
  // An option button on a line of its own, indented.
  QRadioButton* Option(const QString& caption);
  // An option button whose caption wraps within the column; a click on the caption chooses it.
  QRadioButton* WrappedOption(const QString& caption);
  // A link on a line of its own, indented.
  VantrelLink* Link(const QString& caption);
  // A link with its description beside it.
  VantrelLink* LinkWithDescription(const QString& caption, const QString& description);
  // Two links side by side, each with a short description beside it.
  std::pair<VantrelLink*, VantrelLink*> LinkPair(const QString& firstCaption,
                                                 const QString& firstDescription,
                                                 const QString& secondCaption,
                                                 const QString& secondDescription);

  // Leaves room for a control the caller places itself, or adds space between sections.
  void Skip(int pixels) { top_ += pixels; }
  int Top() const { return top_; }
  int Left() const { return left_; }
  int Width() const { return width_; }

 private:
  QLabel* Place(QLabel* label);
  // A link at left with its description beside it, within width; returns the height taken.
  int PlaceLink(VantrelLink* link, int left, int width, const QString& description,
                int descriptionLeft);

  QWidget* page_;
  int left_;
  int top_;
  int width_;
  int gap_;
};

// Gives a label placed by a PageColumn the text and makes it as high as that text needs,
// moving what lies below it on the page by as much as the label grew or shrank.
void ReplaceColumnText(QLabel* label, const QString& text);

// A link in the window's look: the link colours on the page's own background, its caption
// from the top left corner.
VantrelLink* MakePageLink(QWidget* parent, const QString& caption);

}  // namespace vantrel
