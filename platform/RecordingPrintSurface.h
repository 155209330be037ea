#pragma once

#include <functional>
#include <vector>

#include "platform/PrintSurface.h"

namespace vantrel {

// A print surface that keeps every operation it is asked for, with the position, font, colour
// and pen in force and the page it went on, so that a test can read what a job printed. It can
// be told to refuse chosen operations, as a printer may. Text is measured as if every character
// were half an em wide and a line 1.2 ems high, which keeps layouts reproducible.
class RecordingPrintSurface : public PrintSurface {
 public:
  struct Entry {
    PrintOperation Operation;
    double X = 0;
    double Y = 0;
    PrintFont Font;
    PrintColor Color = 0;
    int DrawWidth = 0;
    int Page = 1;
    bool Refused = false;
  };

  // US Letter unless told otherwise.
  explicit RecordingPrintSurface(double pageWidth = 12240, double pageHeight = 15840)
      : pageWidth_(pageWidth), pageHeight_(pageHeight) {}

  double PageWidth() const override { return pageWidth_; }
  double PageHeight() const override { return pageHeight_; }
  double TextWidth(const QString& text) const override {
    return static_cast<double>(text.size()) * Font().Size * 10;
  }
  double TextHeight(const QString&) const override { return Font().Size * 24; }

  // The operations of one kind, without those refused.
  std::vector<Entry> Operations(PrintOperation::Kind kind) const;

  // Answers which operations the printer refuses; none when empty.
  std::function<bool(const PrintOperation&)> Refuse;
  std::vector<Entry> Entries;

 protected:
  bool Perform(const PrintOperation& operation) override;

 private:
  double pageWidth_;
  double pageHeight_;
  int page_ = 1;
};

}  // namespace vantrel
