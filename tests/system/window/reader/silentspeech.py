# A speech server for the screen reader that says nothing: the reader still logs every utterance
# ("SPEECH OUTPUT" in its debug file, written out late), and with no sound device a real
# synthesiser would hang it. Each utterance is also written at once, a line each, to the file
# TW_ORCA_SPEECH names, so a test can follow what is said while it runs.
import os

from orca import speechserver


def _record(text):
    path = os.environ.get("TW_ORCA_SPEECH")
    if not path or not text:
        return
    with open(path, "a", encoding="utf-8") as said:
        said.write(" ".join(str(text).split()) + "\n")


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        _record(text)
