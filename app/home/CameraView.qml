import QtQuick
import QtMultimedia

// The camera's picture, cut to cover its square. Made only when the machine has a camera.
Item {
    id: root

    readonly property alias videoSink: output.videoSink

    CaptureSession {
        camera: Camera {
            active: true
        }
        videoOutput: output
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }
}
