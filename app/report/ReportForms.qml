import QtQuick
import Tesmor

// The report's three forms of one answer, chosen by width.
ResponsiveLayout {
    id: forms

    required property ReportState report

    formProperties: ({ report: forms.report })
    mobile: Component { MobileReport {} }
    tablet: Component { TabletReport {} }
    desktop: Component { DesktopReport {} }
}
