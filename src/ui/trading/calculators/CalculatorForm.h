#pragma once

#include <QList>
#include <QWidget>

#include <optional>

class Label;
class QAbstractButton;
class QGridLayout;
class TextInput;

/// The calculators' form: fields after their captions, two abreast where the room holds them and one under the other
/// where it does not, and rows of two choices. A caption never gives up any of its width.
class CalculatorForm final : public QWidget {
    Q_OBJECT

public:
    /// Each field's caption is its accessible name.
    explicit CalculatorForm(const QList<TextInput*>& fields, QWidget* parent = nullptr);

    /// Two choices that exclude each other, under the fields.
    void addChoice(const QString& caption, QAbstractButton* first, QAbstractButton* second);

    /// Lays the form out for a room of this width.
    void fitTo(int width);
    bool isTwoAbreast() const { return m_twoAbreast; }

private:
    struct Entry {
        Label* caption;
        QList<QWidget*> controls;
    };

    void arrange(bool twoAbreast);

    QList<Entry> m_fields;
    QList<Entry> m_choices;
    bool m_twoAbreast = true;
    /// The least width that the fields take two abreast, measured when they were last laid out so.
    std::optional<int> m_twoAbreastWidth;
};
