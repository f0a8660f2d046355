"""A mail server on loopback for the mail tests.

Usage: smtpServer.py MODE RECORD_FILE [CERT KEY]
  accept       take every message
  reject-rcpt  answer RCPT TO with 550
  silent       accept the connection and never say a word
  tls          take every message, offering STARTTLS with CERT/KEY
  old          a scripted server of the old kind: a greeting of two lines, EHLO refused; records the raw bytes
Prints the port on stdout once it listens; each message received is appended to RECORD_FILE as one JSON line
(sender, recipients, whether the session was encrypted, and the message bytes in base64).
"""
import base64
import json
import socket
import ssl
import sys
import time

mode, record = sys.argv[1], sys.argv[2]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Keep:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if mode == "reject-rcpt":
            return "550 5.1.1 No such user here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        with open(record, "a") as out:
            out.write(json.dumps({
                "from": envelope.mail_from,
                "to": envelope.rcpt_tos,
                "tls": session.ssl is not None,
                "content": base64.b64encode(envelope.original_content).decode(),
            }) + "\n")
        return "250 Message accepted for delivery"


def serve_old(port):
    listener = socket.socket()
    listener.bind(("127.0.0.1", port))
    listener.listen()
    print(port, flush=True)
    while True:
        connection, _ = listener.accept()
        with connection, connection.makefile("rb") as lines:
            raw = b""
            connection.sendall(b"220-old.example ready\r\n220 really ready\r\n")
            in_data = False
            for line in lines:
                raw += line
                if in_data:
                    if line == b".\r\n":
                        in_data = False
                        connection.sendall(b"250 taken\r\n")
                    continue
                verb = line[:4].upper()
                if verb == b"EHLO":
                    connection.sendall(b"502 what is that\r\n")
                elif verb == b"DATA":
                    in_data = True
                    connection.sendall(b"354 go on\r\n")
                elif verb == b"QUIT":
                    # Recorded before the reply: the client may read the record as soon as it hears "221".
                    with open(record, "a") as out:
                        out.write(json.dumps({"raw": base64.b64encode(raw).decode()}) + "\n")
                    connection.sendall(b"221 bye\r\n")
                    break
                else:
                    connection.sendall(b"250 ok\r\n")


def main():
    port = free_port()
    if mode == "silent":
        listener = socket.socket()
        listener.bind(("127.0.0.1", port))
        listener.listen()
        print(port, flush=True)
        held = []
        while True:
            connection, _ = listener.accept()
            held.append(connection)  # kept open, never answered
    if mode == "old":
        serve_old(port)
    from aiosmtpd.controller import Controller
    extra = {}
    if mode == "tls":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(sys.argv[3], sys.argv[4])
        extra["tls_context"] = context
    controller = Controller(Keep(), hostname="127.0.0.1", port=port, **extra)
    controller.start()
    print(port, flush=True)
    try:
        while True:
            time.sleep(3600)
    finally:
        controller.stop()


main()
